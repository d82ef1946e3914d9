/*
 * Windows placed in twips, and the list of loaded windows that decides when the program ends. A
 * Form is a frameless tool window whose controls sit on a client widget of the design size; a menu
 * bar, when added, goes above the client and grows the window. present shows a window, remembering
 * the window that was active before it on its first show. unloadForm removes the window from the
 * list, stops its timers, hides it, schedules its deletion, gives the focus back to the remembered
 * window and ends the program once no window is left.
 */
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"
#include "toolkit/controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace tk {
namespace {

// The loaded windows in the order they were loaded.
QList<Form *> g_loaded;

} // namespace

Form::Form(int clientWidthTwips, int clientHeightTwips, Ground ground)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , client_(new QWidget(this))
{
    // The program ends through unloadForm, not when Qt sees the last window close.
    setAttribute(Qt::WA_QuitOnClose, false);
    client_->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    if (ground == Ground::Black) {
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
    }
    setFixedSize(client_->size());
}

QMenu *Form::addMenu(const QString &title)
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // The bar stays inside the window, so its height is known and can push the client down.
        menuBar_->setNativeMenuBar(false);
        menuBar_->setStyleSheet(QStringLiteral(
            "QMenuBar { background: #262626; color: #e8e8e8; }"
            "QMenuBar::item:selected { background: #4a4a4a; }"));
    }
    QMenu *menu = menuBar_->addMenu(title);
    // Each new menu lays the bar out again. For a 480 by 360 client and a 22-pixel bar, the window
    // becomes 480 by 382 and the client moves to y 22.
    const int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, client_->width(), barHeight);
    client_->move(0, barHeight);
    setFixedSize(client_->width(), client_->height() + barHeight);
    return menu;
}

void Form::closeEvent(QCloseEvent *event)
{
    // Hiding here would leave the window loaded and the program running unseen;
    // only the window's own way out unloads it. A stopped program takes no requests.
    event->ignore();
    if (!halted())
        emit CloseRequest();
}

int Form::widthTwips() const { return width() * kTwipsPerPixel; }
int Form::heightTwips() const { return height() * kTwipsPerPixel; }

void Form::setLeftTwips(double twips)
{
    // The place is kept unrounded in twips and converted only when the window is moved.
    left_ = twips;
    move(twipsToPixels(left_), twipsToPixels(top_));
}

void Form::setTopTwips(double twips)
{
    top_ = twips;
    move(twipsToPixels(left_), twipsToPixels(top_));
}

void Form::centreOnScreen()
{
    // For a screen 12000 twips wide and a window 7200 twips wide, left is 2400.
    setLeftTwips((screenWidthTwips() - widthTwips()) / 2.0);
    setTopTwips((screenHeightTwips() - heightTwips()) / 2.0);
}

void Form::setTabOrder(const QList<QWidget *> &controls)
{
    tabOrder_ = controls;
    // Links each control to the next; a list of none or one links nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void Form::focusFirstControl()
{
    for (QWidget *control : std::as_const(tabOrder_)) {
        // Disabled controls and those that take no focus are skipped; with none left, the focus
        // stays where it is.
        if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QList<Form *> loadedForms()
{
    return g_loaded;
}

void registerLoaded(Form *form)
{
    g_loaded.append(form);
}

void present(Form *form)
{
    // Checked before show(), which makes the window visible.
    const bool firstShow = !form->isVisible();
    if (firstShow) {
        QWidget *active = QApplication::activeWindow();
        form->activeBefore = active != form ? active : nullptr;
        // The stored place is applied before the window is first seen.
        form->move(twipsToPixels(form->leftTwips()), twipsToPixels(form->topTwips()));
    }
    form->show();
    form->raise();
    form->activateWindow();
    if (firstShow)
        form->focusFirstControl();
}

void unloadForm(Form *form)
{
    // A window that is not loaded, or is already unloaded, is left alone, so the program is never
    // ended twice.
    if (!g_loaded.removeOne(form))
        return;
    // The timers stop first, so no tick reaches a window that is waiting to be deleted.
    for (Timer *timer : form->findChildren<Timer *>())
        timer->setEnabled(false);
    const QPointer<QWidget> before = form->activeBefore;
    form->hide();
    form->deleteLater();
    if (before && before->isVisible())
        before->activateWindow();
    if (g_loaded.isEmpty())
        programEnded();
}

} // namespace tk
