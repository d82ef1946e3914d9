// The window layer: forms loaded, shown and unloaded as the program relies on,
// places in twips, pictures told by content, timers, keys, clicks and the code page.

#include "tests/support/testsupport.h"
#include "toolkit/codepage.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

// A window that records its events; N tells apart windows of separate classes.
template <int N>
class Probe : public tk::Form
{
public:
    // Builds a 3000 x 1500 twip window with one picture box and a timer that is enabled in design.
    // With an interval of 60000 ms the timer does not fire in the few seconds a test runs.
    // unloadClosesAtOnceAndLeavesUnloadedWindowsAlone relies on it being on after show() and off
    // after unload().
    Probe()
        : tk::Form(3000, 1500)
        , box(new tk::PictureBox(client(), 240, 120, 852, 1572))
        , timer(new tk::Timer(this, 60000, true))
    {
        // Logged directly rather than through record(): a widget under construction has not been
        // shown yet, so only Initialize and Load feed seenDuringEvents.
        events << QStringLiteral("made");
    }
    // The layer's initialize and load hooks. showLoadsOnceBeforeTheWindowIsSeen expects them in
    // the order made, Initialize, Load.
    void Form_Initialize() override { record(QStringLiteral("Initialize")); }
    void Form_Load() override { record(QStringLiteral("Load")); }

    // Appends the event and latches seenDuringEvents. Once any hook has seen the window visible
    // the flag stays true, so a single check after show() covers every hook.
    void record(const QString &event)
    {
        events << event;
        seenDuringEvents = seenDuringEvents || isVisible();
    }

    tk::PictureBox *box;
    tk::Timer *timer;
    int designValue = 1; // changed by a test to tell a fresh window from the old one
    // Static, so the log outlives each window: laterShowStartsFromTheDesign reads entries from two
    // instances in turn. Each template instantiation has its own copy, so Probe<1> and Probe<2>
    // log separately.
    static inline QStringList events;
    static inline bool seenDuringEvents = false;
};

// Two references of separate classes let a test hold two loaded windows at once, as the
// end-of-program and close-request tests need.
tk::FormRef<Probe<1>> probe1;
tk::FormRef<Probe<2>> probe2;

// Called from init() before every test and every data row, since the static logs and flags would
// otherwise carry entries from one test into the next.
void resetProbes()
{
    Probe<1>::events.clear();
    Probe<2>::events.clear();
    Probe<1>::seenDuringEvents = Probe<2>::seenDuringEvents = false;
}

// unload() hides a window at once but destroys it later. Flushing the deferred deletions lets a
// test check that a QPointer to the window has gone null.
void deleteUnloaded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window with two picture boxes and a text box, shown and active.
struct KeyWindow : tk::Form
{
    // 6000 x 3000 twips holding two 1500-twip square picture boxes side by side, with a read-only
    // text box to their right.
    KeyWindow()
        : tk::Form(6000, 3000)
        , first(new tk::PictureBox(client(), 0, 0, 1500, 1500))
        , second(new tk::PictureBox(client(), 1500, 0, 1500, 1500))
        , text(new tk::TextBox(client(), 3000, 0, 1500, 375, tk::TextBox::Look::GameReadOnly))
    {
        // pictureBoxKeyPress expects the first box in this order to hold the focus once the window
        // is active. keyPressGoesOnlyToTheFocusedBox relies on Tab moving from the second box to
        // the text box.
        setTabOrder({first, second, text});
    }
    tk::PictureBox *first, *second;
    tk::TextBox *text;
};
tk::FormRef<KeyWindow> keyWindow;

// With a null widget, QTest delivers the key to the application's focus widget. Key_unknown means
// any KeyPress code can come only from the character text, e.g. the euro sign giving 128.
void typeIntoFocus(const QString &character, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), Qt::Key_unknown, character, modifiers);
}

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init() before each test function and before each of its data rows.
    void init() { resetProbes(); }

    void showLoadsOnceBeforeTheWindowIsSeen();
    void unloadClosesAtOnceAndLeavesUnloadedWindowsAlone();
    void laterShowStartsFromTheDesign();
    void programEndsWhenTheLastWindowUnloads();
    void closeRequestGoesToTheWindowsWayOut();

    void centring_data();
    void centring();
    void twipsGeometry();

    void pictureTakesItsFormatFromContent();
    void pictureFailures_data();
    void pictureFailures();

    void timerStartsAndStops();
    void lateTickGivesNoBurst();
    void enablingStartsAFreshInterval();

    void pictureBoxKeyPress_data();
    void pictureBoxKeyPress();
    void keyPressGoesOnlyToTheFocusedBox();
    void textBoxShowsItsTextFromTheStart_data();
    void textBoxShowsItsTextFromTheStart();
    void textBoxHoldsATextOfAnyLength();
    void imageBoxClickAndFrame();
    void commandButtonClick_data();
    void commandButtonClick();

    void codePageRoundTrip();
};

// Checks that loading runs its hooks exactly once, and all of them before the window becomes
// visible.
void TestToolkit::showLoadsOnceBeforeTheWindowIsSeen()
{
    GameFixture fixture;
    Probe<1> &shown = probe1.show();
    QCOMPARE(Probe<1>::events, (QStringList{"made", "Initialize", "Load"}));
    QVERIFY(!Probe<1>::seenDuringEvents);
    QVERIFY(shown.isVisible());
    QVERIFY(probe1.isLoaded());
    QVERIFY(tk::loadedForms().contains(&shown));

    // Showing a loaded window again brings it forward without loading it again.
    QCOMPARE(&probe1.show(), &shown);
    // Still only made, Initialize and Load: the second show() neither builds nor loads a new
    // window.
    QCOMPARE(Probe<1>::events.size(), 3);
    QCOMPARE(tk::loadedForms().count(&shown), 1);
}

// Unloading a reference that holds no window must neither fail nor end the program; unloading the
// last loaded window ends it exactly once.
void TestToolkit::unloadClosesAtOnceAndLeavesUnloadedWindowsAlone()
{
    GameFixture fixture;
    int ends = 0;
    tk::setEndHandler([&] { ++ends; });

    probe2.unload(); // never loaded
    QCOMPARE(ends, 0);

    probe1.show();
    QPointer<Probe<1>> window = probe1.get();
    QVERIFY(window->timer->isEnabled());
    probe1.unload();
    QVERIFY(!probe1.isLoaded());
    QVERIFY(window && !window->isVisible()); // hidden at once, destroyed later
    QVERIFY(!window->timer->isEnabled());
    // probe1 was the only loaded window, so unloading it ran the end handler.
    QCOMPARE(ends, 1);

    probe1.unload();         // already unloaded
    tk::unloadForm(window);  // ... also through the layer directly
    QCOMPARE(ends, 1);
    deleteUnloaded();
    // The deferred deletion has now destroyed the window that unload() only hid.
    QVERIFY(!window);
}

// After an unload, the next show() builds a new instance, so state set on the old one is gone.
void TestToolkit::laterShowStartsFromTheDesign()
{
    GameFixture fixture;
    probe1.show();
    QPointer<Probe<1>> first = probe1.get();
    // Marks the old instance so the new one can be told apart by its design value of 1.
    first->designValue = 2;
    probe1.unload();
    deleteUnloaded();
    QVERIFY(!first);

    Probe<1> &second = probe1.show();
    QCOMPARE(second.designValue, 1);
    // Two complete sequences: the second show() constructed, initialized and loaded a new window.
    QCOMPARE(Probe<1>::events,
             (QStringList{"made", "Initialize", "Load", "made", "Initialize", "Load"}));
    QVERIFY(second.isVisible());
}

void TestToolkit::programEndsWhenTheLastWindowUnloads()
{
    // Both unload orders are tried, each with its own fixture, so the end must depend on the count
    // of loaded windows and not on which window goes last.
    for (const bool firstShownFirstUnloaded : {true, false}) {
        GameFixture fixture;
        probe1.show();
        probe2.show();
        if (firstShownFirstUnloaded)
            probe1.unload();
        else
            probe2.unload();
        QVERIFY2(!fixture.ended, "ended with a window still loaded");
        if (firstShownFirstUnloaded)
            probe2.unload();
        else
            probe1.unload();
        QVERIFY(fixture.ended);
    }
}

// A close request only calls the window's CloseRequest; the window unloads only when a handler
// does so.
void TestToolkit::closeRequestGoesToTheWindowsWayOut()
{
    GameFixture fixture;
    Probe<1> &ignoring = probe1.show();
    Probe<2> &closing = probe2.show();
    // The window itself is the context object, so the connection is dropped when the window is
    // destroyed.
    QObject::connect(&closing, &tk::Form::CloseRequest, &closing, [] { probe2.unload(); });

    // With no way out connected, the request is ignored: the window neither hides nor unloads.
    requestClose(&ignoring);
    QVERIFY(ignoring.isVisible());
    QVERIFY(probe1.isLoaded());

    requestClose(&closing);
    QVERIFY(!probe2.isLoaded());
    // probe1 is still loaded, so unloading probe2 does not end the program.
    QVERIFY(!fixture.ended);
    probe1.unload();
    QVERIFY(fixture.ended);
}

// Expected positions are (screen * 15 - window) / 2 twips. For 1024 x 768: (15360 - 3000) / 2 =
// 6180 and (11520 - 1500) / 2 = 5010. For 801 x 601 the result has a half twip: 9015 / 2 = 4507.5.
// A 100 x 50 screen gives negative offsets: (1500 - 3000) / 2 = -750.
void TestToolkit::centring_data()
{
    QTest::addColumn<QSize>("screen"); // pixels
    QTest::addColumn<double>("left");  // twips, for a window of 3000 x 1500 twips
    QTest::addColumn<double>("top");

    QTest::newRow("1024 x 768") << QSize(1024, 768) << 6180.0 << 5010.0;
    QTest::newRow("odd size") << QSize(801, 601) << 4507.5 << 3757.5;
    QTest::newRow("smaller than the window") << QSize(100, 50) << -750.0 << -375.0;
}

void TestToolkit::centring()
{
    QFETCH(QSize, screen);
    QFETCH(double, left);
    QFETCH(double, top);

    GameFixture fixture;
    // Makes the screen size fixed and known, so the expected twips do not depend on the machine's
    // display.
    tk::setScreenSizeOverride(screen);
    QCOMPARE(tk::screenWidthTwips(), screen.width() * 15);
    QCOMPARE(tk::screenHeightTwips(), screen.height() * 15);

    Probe<1> &window = probe1.show();
    window.centreOnScreen();
    QCOMPARE(window.leftTwips(), left);
    QCOMPARE(window.topTwips(), top);
    // Pixel positions are the twips divided by 15 and rounded. 4507.5 / 15 = 300.5 becomes 301, so
    // on the 801-px screen the 200-px window leaves 301 px on the left and 300 on the right, hence
    // the one-pixel tolerance below.
    QCOMPARE(window.pos(), QPoint(qRound(left / 15), qRound(top / 15)));
    // Overhanging or not, the window is as far in from one edge as from the other.
    QVERIFY(qAbs(window.x() - (screen.width() - window.x() - window.width())) <= 1);
    QVERIFY(qAbs(window.y() - (screen.height() - window.y() - window.height())) <= 1);
}

// At 15 twips per pixel the 3000 x 1500 twip design becomes 200 x 100 pixels. Child controls are
// rounded to the nearest pixel on each value separately.
void TestToolkit::twipsGeometry()
{
    GameFixture fixture;
    Probe<1> &window = probe1.show();
    QCOMPARE(window.widthTwips(), 3000);
    QCOMPARE(window.heightTwips(), 1500);
    QCOMPARE(window.size(), QSize(200, 100));
    // 240, 120, 852 x 1572 twips: 16, 8 and 56.8 x 104.8 pixels, rounded.
    QCOMPARE(window.box->geometry(), QRect(16, 8, 57, 105));

    window.setLeftTwips(1500);
    window.setTopTwips(-300);
    // 1500 / 15 = 100 and -300 / 15 = -20: negative twips give a window partly above the screen.
    QCOMPARE(window.pos(), QPoint(100, -20));
}

// Each file's extension is misleading, a PNG named .img and a bitmap named .png, so the size and
// colour checks pass only if the loader detects the format from the bytes.
void TestToolkit::pictureTakesItsFormatFromContent()
{
    GameFixture fixture;
    const QImage red = filled({7, 5}, Qt::red);
    const QImage blue = filled({3, 9}, Qt::blue);
    fixture.write(QStringLiteral("x.img"), encoded(red, "PNG"));
    fixture.write(QStringLiteral("bitmap.png"), encoded(blue, "BMP"));

    const auto check = [](const QString &name, const QImage &expected) {
        std::optional<QPixmap> picture;
        // fatalMessage returns the message of a fatal failure raised inside the call, and no value
        // when the call finishes normally.
        const auto failure = fatalMessage([&] { picture = tk::loadPicture(name); });
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        QCOMPARE(picture->size(), expected.size());
        QCOMPARE(picture->toImage().pixelColor(0, 0), expected.pixelColor(0, 0));
    };
    check(QStringLiteral("x.img"), red);
    check(QStringLiteral("bitmap.png"), blue);

    QVERIFY(tk::loadPicture(QString()).isNull()); // no name: no picture, no failure
}

// Messages are matched by prefix in pictureFailures, so a real message may carry more text after
// the file name.
void TestToolkit::pictureFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << QByteArray() << "File not found: x.img";
    QTest::newRow("text") << QByteArray("not a picture\r\n") << "Invalid picture: x.img";
    QTest::newRow("empty file") << QByteArray("") << "Invalid picture: x.img";
    const QByteArray bitmap = encoded(filled({40, 40}, Qt::green), "BMP");
    QTest::newRow("truncated bitmap") << bitmap.left(bitmap.size() / 2) << "Invalid picture: x.img";
    // 54 bytes is a BMP file header plus its 40-byte info header, so this file declares an image
    // but has no pixel data.
    QTest::newRow("bitmap header only") << bitmap.left(54) << "Invalid picture: x.img";
    QTest::newRow("bitmap short by one byte") << bitmap.chopped(1) << "Invalid picture: x.img";
    const QByteArray png = encoded(filled({40, 40}, Qt::green), "PNG");
    QTest::newRow("truncated PNG") << png.left(png.size() / 2) << "Invalid picture: x.img";
    // No game file: refused at once, never read (a pipe would hang, /dev/zero fill memory).
    QTest::newRow("fifo") << QByteArray() << "Cannot open x.img: not a regular file";
    QTest::newRow("zero") << QByteArray() << "Cannot open x.img: not a regular file";
    QTest::newRow("huge") << QByteArray() << "Cannot open x.img: larger than 64 MiB";
}

void TestToolkit::pictureFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    GameFixture fixture;
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // The tag picks how x.img is made: special file, nothing at all, or the row's bytes. The
    // empty-file row still writes its zero bytes.
    if (tag == u"fifo" || tag == u"zero" || tag == u"huge")
        fixture.placeNonGameFile(QStringLiteral("x.img"), tag);
    else if (tag != u"missing")
        fixture.write(QStringLiteral("x.img"), content);
    const auto failure = fatalMessage([] { tk::loadPicture(QStringLiteral("x.img")); });
    QVERIFY2(failure, "the picture loaded");
    QVERIFY2(failure->startsWith(message), qPrintable(*failure));
}

void TestToolkit::timerStartsAndStops()
{
    GameFixture fixture;
    QObject owner;
    // Enabled at construction; its ticks are held by the fixture until holdTimerTicks(false).
    tk::Timer held(&owner, 20, true);
    QSignalSpy heldTicks(&held, &tk::Timer::Tick);
    QTest::qWait(80);
    QCOMPARE(heldTicks.count(), 0); // the fixture holds the ticks

    tk::holdTimerTicks(false); // this test watches the real ticks
    // Once released, the held timer must tick on its own within 2 s.
    QVERIFY(heldTicks.wait(2000));
    tk::Timer timer(&owner, 20, false);
    QSignalSpy ticks(&timer, &tk::Timer::Tick);
    QCOMPARE(timer.intervalMs(), 20);
    QCOMPARE(timer.timerType(), Qt::PreciseTimer); // a 1000 ms countdown must not drift
    QVERIFY(!timer.isEnabled());
    // 80 ms is four intervals of a timer that was never enabled.
    QTest::qWait(80);
    QCOMPARE(ticks.count(), 0);

    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2000);

    timer.setEnabled(false);
    QVERIFY(!timer.isEnabled());
    // After disabling, the tick count must stay frozen through another four intervals.
    const auto stoppedAt = ticks.count();
    QTest::qWait(80);
    QCOMPARE(ticks.count(), stoppedAt);

    // A timer enabled at construction ticks without any setEnabled call.
    tk::Timer onInDesign(&owner, 20, true);
    QSignalSpy designTicks(&onInDesign, &tk::Timer::Tick);
    QVERIFY(designTicks.wait(2000));
}

// A handler that blocks for several intervals gets one late tick, then ticks at
// the interval again, never a burst that catches up the missed ones. Ticks never
// come before they are due, so a slow machine cannot fail this.
void TestToolkit::lateTickGivesNoBurst()
{
    GameFixture fixture;
    tk::holdTimerTicks(false); // this test watches the real ticks
    constexpr qint64 kIntervalMs = 100;
    QObject owner;
    tk::Timer timer(&owner, int(kIntervalMs), true);
    QElapsedTimer clock;
    clock.start();
    qint64 blockEndedMs = -1;
    QList<qint64> ticksAfterBlockMs;
    // The first tick blocks for 400 ms, four intervals, then stamps when the block ended. Every
    // later tick stamps its own arrival.
    QObject::connect(&timer, &tk::Timer::Tick, &owner, [&] {
        if (blockEndedMs < 0) {
            QThread::msleep(4 * kIntervalMs);
            blockEndedMs = clock.elapsed();
        } else {
            ticksAfterBlockMs << clock.elapsed();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(ticksAfterBlockMs.size() >= 3, 10000);
    // The late tick, then two due an interval apart from it.
    const qint64 thirdAfterBlockMs = ticksAfterBlockMs[2] - blockEndedMs;
    // If missed ticks came as a burst, the third tick after the block would arrive almost at once.
    // Here it arrives at the late tick plus two intervals, at least 200 ms. One ms of slack allows
    // for the millisecond clock.
    QVERIFY2(thirdAfterBlockMs >= 2 * kIntervalMs - 1, qPrintable(QString::number(thirdAfterBlockMs)));
}

// A 400 ms timer is disabled and enabled again 250 ms in. If the old schedule were kept, the next
// tick would come about 150 ms later. The test requires at least 380 ms, giving 20 ms of slack for
// timer precision.
void TestToolkit::enablingStartsAFreshInterval()
{
    GameFixture fixture;
    tk::holdTimerTicks(false); // this test watches the real ticks
    QObject owner;
    tk::Timer timer(&owner, 400, true);
    QSignalSpy ticks(&timer, &tk::Timer::Tick);
    QTest::qWait(250);
    timer.setEnabled(false);
    timer.setEnabled(true);
    QElapsedTimer sinceEnabled;
    sinceEnabled.start();
    ticks.clear(); // a slow machine may have let the first interval run out
    QVERIFY(ticks.wait(3000));
    // Exactly one tick within the wait: a fresh interval, not a tick from the old schedule
    // followed by another.
    QCOMPARE(ticks.count(), 1);
    QVERIFY2(sinceEnabled.elapsed() >= 380, qPrintable(QString::number(sinceEnabled.elapsed())));
}

// A chord with Ctrl, Alt or the Super/Meta key types no character; AltGr does
// type one. Ctrl+A carries a control character as its text, Ctrl with a digit
// the digit itself.
void TestToolkit::pictureBoxKeyPress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code"); // -1: no KeyPress
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("a") << QStringLiteral("a") << none << 97;
    QTest::newRow("A") << QStringLiteral("A") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 65;
    QTest::newRow("1") << QStringLiteral("1") << none << 49;
    // The euro sign has code 128 in the code page, as codePageRoundTrip also checks at 0x80.
    QTest::newRow("euro") << QString::fromUtf8("\u20ac") << none << 128;
    QTest::newRow("e acute") << QString::fromUtf8("\u00e9") << none << 233;
    // A character the code page cannot encode is reported as the code of '?'.
    QTest::newRow("not in the code page") << QString::fromUtf8("\u03a9") << none << int('?');
    QTest::newRow("Alt+A") << QStringLiteral("a") << Qt::KeyboardModifiers(Qt::AltModifier) << -1;
    QTest::newRow("Alt+1") << QStringLiteral("1") << Qt::KeyboardModifiers(Qt::AltModifier) << -1;
    QTest::newRow("Shift+Alt+L") << QStringLiteral("L") << (Qt::ShiftModifier | Qt::AltModifier) << -1;
    QTest::newRow("Super+B") << QStringLiteral("b") << Qt::KeyboardModifiers(Qt::MetaModifier) << -1;
    QTest::newRow("Ctrl+A") << QStringLiteral("\x01") << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
    // With Ctrl held, no KeyPress is expected whether the event's text is the control character or
    // the plain letter.
    QTest::newRow("Ctrl+A, text a") << QStringLiteral("a") << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
    QTest::newRow("Shift+Ctrl+L") << QStringLiteral("\x0c") << (Qt::ShiftModifier | Qt::ControlModifier) << -1;
    QTest::newRow("Ctrl+1") << QStringLiteral("1") << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
    // The keypad modifier alone does not block typing: keypad 1 gives 49 like the main 1 key.
    QTest::newRow("keypad 1") << QStringLiteral("1") << Qt::KeyboardModifiers(Qt::KeypadModifier) << 49;
    QTest::newRow("Ctrl+keypad 1") << QStringLiteral("1") << (Qt::ControlModifier | Qt::KeypadModifier) << -1;
    // AltGr reaches the application as the group-switch modifier and still types the euro sign.
    QTest::newRow("AltGr euro") << QString::fromUtf8("\u20ac") << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << 128;
}

void TestToolkit::pictureBoxKeyPress()
{
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);

    GameFixture fixture;
    KeyWindow &window = keyWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.first);
    QSignalSpy presses(window.first, &tk::PictureBox::KeyPress);
    typeIntoFocus(typed, modifiers);
    if (code < 0) {
        QCOMPARE(presses.count(), 0);
        return;
    }
    QCOMPARE(presses.count(), 1);
    // The signal's first argument is a std::int16_t holding the code-page value of the typed
    // character.
    QCOMPARE(presses.at(0).at(0).value<std::int16_t>(), std::int16_t(code));
}

void TestToolkit::keyPressGoesOnlyToTheFocusedBox()
{
    GameFixture fixture;
    KeyWindow &window = keyWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy first(window.first, &tk::PictureBox::KeyPress);
    QSignalSpy second(window.second, &tk::PictureBox::KeyPress);

    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Shift); // no character: no KeyPress
    QCOMPARE(first.count(), 0);

    // A click gives a picture box the focus.
    QTest::mouseClick(window.second, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), window.second);
    typeIntoFocus(QStringLiteral("b"));
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 1);

    // Tab moves on to the text box; keys typed there reach no picture box.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.text);
    typeIntoFocus(QStringLiteral("b"));
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 1);
    QVERIFY(window.text->text().isEmpty()); // read-only
}

// A text wider than its box shows from its first character when it is set and
// when the focus leaves the box, whatever was typed or set before; while the
// player types, the view follows the cursor.
void TestToolkit::textBoxShowsItsTextFromTheStart_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("how"); // "set", "set after typing", "typed and left"
    QTest::newRow("game box, set") << false << "set";
    QTest::newRow("game box, set while it has the focus") << false << "set with focus";
    QTest::newRow("editable box, set") << true << "set";
    QTest::newRow("editable box, set after typing") << true << "set after typing";
    QTest::newRow("editable box, typed and left by Tab") << true << "typed and left";
}

// Sets or types a text far wider than a 97-pixel box, then compares the left part of the rendering
// with the box holding only its first word.
void TestToolkit::textBoxShowsItsTextFromTheStart()
{
    QFETCH(bool, editable);
    QFETCH(QString, how);

    GameFixture fixture;
    KeyWindow &window = keyWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto look = editable ? tk::TextBox::Look::Platform : tk::TextBox::Look::GameReadOnly;
    // 1455 twips is 97 pixels wide, far too narrow for the long text.
    auto *box = new tk::TextBox(window.client(), 0, 1500, 1455, 375, look);
    box->show();
    // Placed between the two picture boxes, so a Tab from this box moves the focus on to the
    // second one.
    window.setTabOrder({window.first, box, window.second});

    const QString start = QStringLiteral("Bartholomew");
    const QString longText = start + QStringLiteral(" Montgomery the Third, of the long names");
    // Both "set after typing" and "typed and left" contain "typ", so only those rows type into the
    // box first.
    if (how.contains(QLatin1String("typ"))) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, how == u"typed and left" ? longText : QStringLiteral("Someone else entirely, typed"));
    }
    if (how == u"set with focus")
        box->setFocus(Qt::MouseFocusReason);
    // Tab takes the focus away, so the rule for leaving the box applies to a text that was only
    // typed.
    if (how == u"typed and left")
        QTest::keyClick(box, Qt::Key_Tab);
    else
        box->setText(longText);
    QCOMPARE(box->text(), longText);
    const QImage longShown = box->grab().toImage();

    // The first word is drawn where it is drawn when the box holds it alone.
    box->setText(start);
    // The width of "Bartholomew" plus two pixels of margin, over the full height of the box. If
    // the long text were scrolled toward its end, this strip would differ.
    const QRect firstWord(0, 0, box->fontMetrics().horizontalAdvance(start) + 2, box->height());
    QCOMPARE(longShown.copy(firstWord), box->grab().toImage().copy(firstWord));
}

void TestToolkit::textBoxHoldsATextOfAnyLength()
{
    GameFixture fixture;
    KeyWindow &window = keyWindow.show();
    // 40003 characters must come back whole, including the final "end".
    const QString name = QString(40000, u'n') + QStringLiteral("end");
    window.text->setText(name);
    QCOMPARE(window.text->text(), name);
}

void TestToolkit::imageBoxClickAndFrame()
{
    GameFixture fixture;
    KeyWindow &window = keyWindow.show();
    // 900 twips is 60 pixels square, so pixel 59 is the last column and row.
    auto *image = new tk::ImageBox(window.client(), 0, 1500, 900, 900);
    image->setPicture(QPixmap::fromImage(filled({4, 4}, Qt::blue)));
    image->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(image, &tk::ImageBox::Click);

    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(image, Qt::RightButton);
    // A right click does not produce a Click.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);

    // The small picture is stretched over the whole box; a frame is drawn on top.
    QImage look = image->grab().toImage();
    QCOMPARE(look.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(look.pixelColor(59, 59), QColor(Qt::blue));
    image->setFramed(true);
    QVERIFY(image->isFramed());
    look = image->grab().toImage();
    QVERIFY(look.pixelColor(0, 0) != QColor(Qt::blue));
    // With the frame on, edge pixels stop being the picture colour while the centre at 30, 30
    // stays blue.
    QVERIFY(look.pixelColor(59, 30) != QColor(Qt::blue));
    QCOMPARE(look.pixelColor(30, 30), QColor(Qt::blue));
    image->setFramed(false);
    // Removing the frame restores the stretched picture at the edges.
    QCOMPARE(image->grab().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

void TestToolkit::commandButtonClick_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

void TestToolkit::commandButtonClick()
{
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    GameFixture fixture;
    KeyWindow &window = keyWindow.show();
    auto *button = new tk::CommandButton(window.client(), 0, 1500, 1200, 375, QStringLiteral("OK"));
    button->show();
    // Disabled after show(), so the button is visible but must not produce a Click.
    button->setEnabled(enabled);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(button, &tk::CommandButton::Click);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), clicks);
}

// Checks a one-to-one mapping between all 256 byte values and characters, in both directions and
// one code at a time.
void TestToolkit::codePageRoundTrip()
{
    QByteArray every(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        every[i] = char(i);
    const QString text = tk::fromCodePage(every);
    QCOMPARE(text.size(), 256);
    QCOMPARE(tk::toCodePage(text), every);
    // 256 distinct characters: no two bytes decode to the same character, so encoding back can
    // restore each byte.
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(tk::codeFromChar(tk::charFromCode(i)), i);

    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x92), QChar(0x2019));
    QCOMPARE(text.at(0xE9), QChar(0x00E9));
    // Omega has no code-page byte and becomes '?'; the euro sign after it still encodes as 0x80.
    QCOMPARE(tk::toCodePage(QString::fromUtf8("\u03a9\u20ac")), QByteArray("?\x80"));
}

// Creates the application object and runs every private slot, with each _data function supplying
// its test's rows.
QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
