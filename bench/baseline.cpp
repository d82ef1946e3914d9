// The floor the program is measured against: a bare Qt Widgets window that
// shows one picture, as little as Qt needs to put a picture on the screen.
//   baseline PICTURE [QUIT_AFTER_MS]
// The picture is read from the file and drawn unscaled; with QUIT_AFTER_MS the
// window closes by itself after that many milliseconds.
//   baseline --make SOURCE WIDTH HEIGHT OUT.png
// Writes the picture to show: SOURCE from the top-left corner on black.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class PictureWindow : public QWidget
{
public:
    explicit PictureWindow(const QPixmap &picture)
        : picture_(picture)
    {
        setFixedSize(picture_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

} // namespace

int makePicture(const char *source, int width, int height, const char *out)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter(&picture).drawImage(0, 0, QImage(QString::fromLocal8Bit(source)));
    return picture.save(QString::fromLocal8Bit(out), "PNG") ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (argc == 6 && std::strcmp(argv[1], "--make") == 0)
        return makePicture(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: baseline PICTURE [QUIT_AFTER_MS]\n");
        return 2;
    }
    const QPixmap picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "baseline: cannot read %s\n", argv[1]);
        return 1;
    }
    PictureWindow window(picture);
    window.show();
    if (argc > 2)
        QTimer::singleShot(std::atoi(argv[2]), &app, &QApplication::quit);
    return QApplication::exec();
}
