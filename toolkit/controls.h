#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// The controls that windows are built from. Each is placed in twips on its
// parent and raises its events as signals named after them.
namespace tk {

// Draws its picture unscaled from its top-left corner, clipped, on black. Takes
// the focus by Tab or a click and raises KeyPress once for each typed character,
// with the character's code in the code page; a chord with Ctrl, Alt or Super
// types none.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(QWidget *parent, int left, int top, int width, int height);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

signals:
    void KeyPress(std::int16_t keyAscii);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap picture_;
};

// Stretches its picture over its whole box (or draws it unscaled when stretch
// is off), can draw a thin frame around itself, raises Click, and may carry a
// pointer of its own. Never takes the focus; the window shows through where
// it has no picture.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    ImageBox(QWidget *parent, int left, int top, int width, int height, bool stretch = true);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }
    void setFramed(bool framed);
    bool isFramed() const { return framed_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
    bool stretch_;
    bool framed_ = false;
    bool pressed_ = false;
};

// Transparent, white, word-wrapped text from the top-left corner.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(QWidget *parent, int left, int top, int width, int height);
    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }
};

// A one-line, left-aligned text box: the game's own look (borderless,
// read-only, white on black) or the platform's editable look. It holds a text
// of any length and shows it from its first character, except while the
// player types in it, when the view follows the cursor.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    enum class Look { GameReadOnly, Platform };
    TextBox(QWidget *parent, int left, int top, int width, int height, Look look);

    // Replaces what the box holds; hides QLineEdit's, which shows the end.
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// A push button in the platform's look that is never the default or cancel
// button: Enter and Esc elsewhere in the window do not press it. Disabled, it
// is greyed and raises no Click.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(QWidget *parent, int left, int top, int width, int height, const QString &caption);

signals:
    void Click();
};

// Raises Tick (the timer event) once per interval while enabled; enabling
// starts a fresh interval. Ticks are due at fixed steps from that moment, so a
// one-second countdown does not drift. The event loop's long sleeps may end up
// to a thousandth late, so the wait ends in a short second sleep just before
// the tick is due.
class Timer : public QObject
{
    Q_OBJECT

public:
    Timer(QObject *parent, int intervalMs, bool enabled);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    int intervalMs() const { return intervalMs_; }
    Qt::TimerType timerType() const { return wait_.timerType(); }

signals:
    void Tick();

private:
    void waitForDueTime();
    void onWaitOver();

    QTimer wait_;
    QElapsedTimer clock_;
    qint64 dueNs_ = 0;
    int intervalMs_;
    bool enabled_ = false;
};

// "MS Sans Serif" 9.75 point bold, with the nearest sans font standing in.
QFont sansSerifBold();

} // namespace tk
