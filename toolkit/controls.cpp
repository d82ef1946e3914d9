#include "toolkit/controls.h"
#include "toolkit/codepage.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

namespace tk {
namespace {

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

// A key pressed with Ctrl, Alt or the Super/Meta key types no character: the
// chord is a command (a text box's editing keys, the menus, the desktop), and
// Ctrl with a digit still carries the digit as its text. AltGr is none of them.
bool isChord(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

QFont sansSerifBold()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(13); // 9.75 point at 96 dots per inch
    font.setBold(true);
    return font;
}

PictureBox::PictureBox(QWidget *parent, int left, int top, int width, int height)
    : QWidget(parent)
{
    place(this, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = isChord(event) ? QString() : event->text();
    if (typed.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The handler may unload this very window, so nothing of it is touched after.
    for (const QChar c : typed)
        emit KeyPress(static_cast<std::int16_t>(codeFromChar(c)));
}

ImageBox::ImageBox(QWidget *parent, int left, int top, int width, int height, bool stretch)
    : QWidget(parent)
    , stretch_(stretch)
{
    place(this, left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void ImageBox::setFramed(bool framed)
{
    framed_ = framed;
    update();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!picture_.isNull()) {
        if (stretch_)
            painter.drawPixmap(rect(), picture_);
        else
            painter.drawPixmap(0, 0, picture_);
    }
    if (framed_) {
        painter.setPen(QColor(230, 230, 230));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit Click();
}

Label::Label(QWidget *parent, int left, int top, int width, int height)
    : QLabel(parent)
{
    place(this, left, top, width, height);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    setPalette(white);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TextBox::TextBox(QWidget *parent, int left, int top, int width, int height, Look look)
    : QLineEdit(parent)
{
    place(this, left, top, width, height);
    setFocusPolicy(Qt::StrongFocus);
    if (look == Look::GameReadOnly) {
        setFrame(false);
        setReadOnly(true);
        QPalette game = palette();
        for (auto role : {QPalette::Base, QPalette::Window})
            game.setColor(role, Qt::black);
        game.setColor(QPalette::Text, Qt::white);
        setPalette(game);
    }
    setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
}

void TextBox::setText(const QString &text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!isChord(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The box still takes the chord's key as a command, but types nothing.
    QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                      event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&command);
    event->setAccepted(command.isAccepted());
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Left for another control, the box shows its text from the start again.
    // When only the window loses the focus, the place the player typed at stays.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

CommandButton::CommandButton(QWidget *parent, int left, int top, int width, int height, const QString &caption)
    : QPushButton(caption, parent)
{
    place(this, left, top, width, height);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

namespace {

// The last stretch of a wait is slept on its own, so that the event loop's
// slack (a thousandth of the sleep) stays far below a millisecond.
constexpr qint64 kFinalApproachNs = 20'000'000;
constexpr qint64 kNsPerMs = 1'000'000;

} // namespace

Timer::Timer(QObject *parent, int intervalMs, bool enabled)
    : QObject(parent)
    , intervalMs_(intervalMs)
{
    wait_.setTimerType(Qt::PreciseTimer);
    wait_.setSingleShot(true);
    clock_.start();
    connect(&wait_, &QTimer::timeout, this, &Timer::onWaitOver);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled && !enabled_) {
        enabled_ = true;
        dueNs_ = clock_.nsecsElapsed() + intervalMs_ * kNsPerMs;
        waitForDueTime();
    } else if (!enabled) {
        enabled_ = false;
        wait_.stop();
    }
}

void Timer::waitForDueTime()
{
    const qint64 remainingNs = dueNs_ - clock_.nsecsElapsed();
    const qint64 sleepNs = remainingNs > 2 * kFinalApproachNs ? remainingNs - kFinalApproachNs : remainingNs;
    wait_.start(int(std::max<qint64>(0, (sleepNs + kNsPerMs - 1) / kNsPerMs)));
}

void Timer::onWaitOver()
{
    if (!enabled_)
        return;
    const qint64 nowNs = clock_.nsecsElapsed();
    if (nowNs < dueNs_) {
        waitForDueTime();
        return;
    }
    dueNs_ += intervalMs_ * kNsPerMs;
    if (dueNs_ <= nowNs) // fell a whole interval behind: no burst of ticks to catch up
        dueNs_ = nowNs + intervalMs_ * kNsPerMs;
    // Armed before the tick, so that the handler can stop or restart it.
    waitForDueTime();
    if (!halted() && !timerTicksHeld())
        emit Tick();
}

} // namespace tk
