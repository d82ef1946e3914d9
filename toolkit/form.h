#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

class QMenu;
class QMenuBar;

namespace tk {

// A window of the program: borderless, kept off the task bar, placed in twips.
// Its controls lie on client(), which has the design size.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum class Ground { Black, Platform };

    Form(int clientWidthTwips, int clientHeightTwips, Ground ground = Ground::Black);

    // Raised once when the window is made, then when it is loaded; both run
    // inside the show that loads it, before it is seen.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}

    QWidget *client() const { return client_; }
    // A menu on a bar above the client area; the window grows by the bar's height.
    QMenu *addMenu(const QString &title);

    // The outer size and the place, in twips.
    int widthTwips() const;
    int heightTwips() const;
    double leftTwips() const { return left_; }
    double topTwips() const { return top_; }
    void setLeftTwips(double twips);
    void setTopTwips(double twips);
    // left = (screen width - width) / 2, then top likewise; may be negative.
    void centreOnScreen();

    // The controls that can hold the focus, in tab order; the first one that can
    // take it has the focus when the window first shows.
    void setTabOrder(const QList<QWidget *> &controls);
    void focusFirstControl();

    // The window that was active when this one was shown: it is made active
    // again when this one unloads.
    QPointer<QWidget> activeBefore;

signals:
    // The desktop asks the window to close (a window manager's close button,
    // Alt+F4). The window never just hides: it connects its own way out here,
    // and with nothing connected the request is ignored.
    void CloseRequest();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    QList<QWidget *> tabOrder_;
    double left_ = 0;
    double top_ = 0;
};

// The set of loaded windows. The program ends when the last one is unloaded.
QList<Form *> loadedForms();
void registerLoaded(Form *form);
// Closes the window at once: its timers stop, it hides and is destroyed when
// control returns to the event loop.
void unloadForm(Form *form);
// Brings a loaded window to the front as the active window.
void present(Form *form);

// The one instance of a window class, made by show() from its design and gone
// after unload(): a later show() starts from the design again.
template <class T>
class FormRef
{
public:
    T *operator->() const { return form_; }
    T *get() const { return form_; }
    bool isLoaded() const { return form_ != nullptr; }

    T &show()
    {
        if (!form_) {
            form_ = new T;
            registerLoaded(form_);
            form_->Form_Initialize();
            form_->Form_Load();
        }
        present(form_);
        return *form_;
    }

    void unload()
    {
        if (T *form = std::exchange(form_, nullptr))
            unloadForm(form);
    }

private:
    QPointer<T> form_;
};

} // namespace tk
