// The names dialog, driven as contestants drive it: real mouse clicks on its
// controls and keys typed into whatever holds the focus.
#define QTEST_QPA_MOUSE_HANDLING

#include "front/namesdialog.h"
#include "game/gamescreen.h"
#include "tests/support/testsupport.h"
#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QWindow>
#include <QTest>

namespace {

// Question n of the game screen's files, written here so that it opens
// whatever state the sample set is in.
QStringList questionRecord(int n)
{
    return {QStringLiteral("Question %1?").arg(n), QStringLiteral("One"), QStringLiteral("Two"),
            QStringLiteral("Three"), QStringLiteral("**Right"), QStringLiteral("Wrong"),
            QStringLiteral("Wrong"), QStringLiteral("Time is up")};
}

void openDialog(const GameFixture &fixture)
{
    writeGameFiles(fixture, questionRecord);
    Form3.show();
    QVERIFY(QTest::qWaitForWindowActive(Form3.get()));
}

QWindow *dialogWindow()
{
    return Form3->windowHandle();
}

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// Keys go to the dialog's window, which hands them to its focused control.
void type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(dialogWindow(), c.toLatin1());
}

// A contestant clicks into the box, selects what it holds and types over it.
void typeName(const QString &name)
{
    click(Form3->Text1);
    QTest::keyClick(dialogWindow(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialogWindow(), Qt::Key_Backspace);
    type(name);
    QCOMPARE(Form3->Text1->text(), name);
}

QString prompt(int contestant)
{
    return QStringLiteral("What is Player %1's Name?").arg(contestant);
}

} // namespace

class NamesDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void prompts_data();
    void prompts();
    void answers_data();
    void answers();
    void enterAndEscPressNoButton();
    void chordsWithAltOrSuperTypeNothing();
    void ctrlChordsEditButTypeNothing();
    void closeRequestUnloadsTheDialog();
};

// Centred with a plain division by 2: on an 800 x 600 pixel screen the halves
// are 3712.5 and 3757.5 twips. It opens on the first prompt, with the focus in
// an empty Text1, and the first contestant cannot be "Not playing".
void NamesDialogTest::opening()
{
    GameFixture fixture;
    tk::setScreenSizeOverride({800, 600});
    openDialog(fixture);

    QCOMPARE(Form3->leftTwips(), 3712.5); // (12000 - 4575) / 2; integer division would give 3712
    QCOMPARE(Form3->topTwips(), 3757.5);  // (9000 - 1485) / 2
    QCOMPARE(Form3->Label1->caption(), prompt(1));
    QVERIFY(Form3->Command1->isEnabled());
    QVERIFY(!Form3->Command2->isEnabled());
    QCOMPARE(Form3->Text1->text(), QString());
    QCOMPARE(QApplication::focusWidget(), Form3->Text1);

    type(QStringLiteral("Ann"));
    QCOMPARE(Form3->Text1->text(), QStringLiteral("Ann"));

    click(Form3->Command2);
    QCOMPARE(Form3->Label1->caption(), prompt(1));
    QVERIFY(!Form3->Command2->isEnabled());
    QCOMPARE(gamestate.pname[1], QString());
    QVERIFY(!Form1.isLoaded());
}

// Exactly one blank between "Player" and the digit, none before "'s Name?".
void NamesDialogTest::prompts_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("notPlayingEnabled");
    QTest::newRow("contestant 1") << 0 << QStringLiteral("What is Player 1's Name?") << false;
    QTest::newRow("contestant 2") << 1 << QStringLiteral("What is Player 2's Name?") << true;
    QTest::newRow("contestant 3") << 2 << QStringLiteral("What is Player 3's Name?") << true;
}

void NamesDialogTest::prompts()
{
    QFETCH(int, answered);
    QFETCH(QString, prompt);
    QFETCH(bool, notPlayingEnabled);
    GameFixture fixture;
    openDialog(fixture);

    for (int i = 0; i < answered; ++i)
        click(Form3->Command1);

    QCOMPARE(Form3->Label1->caption(), prompt);
    QCOMPARE(Form3->Command2->isEnabled(), notPlayingEnabled);
}

// A whole round of the dialog. Each step is "ok" or "not playing", optionally
// with ":text" typed over Text1 first. After each of the first two steps the
// next prompt shows with Text1 untouched; after the third the game screen opens
// with the roster and the dialog is gone, while the program runs on.
void NamesDialogTest::answers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("roster");
    QTest::newRow("three names")
        << QStringList{"ok:Ann", "ok:Bob", "ok:Cy"} << QStringList{"Ann", "Bob", "Cy"};
    QTest::newRow("empty name for the first contestant")
        << QStringList{"ok", "ok:Bob", "ok:Cy"} << QStringList{"", "Bob", "Cy"};
    QTest::newRow("name kept in the box for the next")
        << QStringList{"ok:Ann", "ok", "ok"} << QStringList{"Ann", "Ann", "Ann"};
    QTest::newRow("blanks at the ends kept")
        << QStringList{"ok:  Ann Lee  ", "ok: Bob", "ok:Cy "} << QStringList{"  Ann Lee  ", " Bob", "Cy "};
    QTest::newRow("second not playing after typing")
        << QStringList{"ok:Ann", "not playing:Bob", "ok:Cy"} << QStringList{"Ann", "", "Cy"};
    QTest::newRow("third typed then abandoned")
        << QStringList{"ok:Ann", "ok:Bob", "not playing:Cy"} << QStringList{"Ann", "Bob", ""};
    QTest::newRow("only the first plays")
        << QStringList{"ok:Ann", "not playing", "not playing"} << QStringList{"Ann", "", ""};
}

void NamesDialogTest::answers()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, roster);
    GameFixture fixture;
    openDialog(fixture);
    const QPointer<NamesDialog> dialog = Form3.get();

    for (int contestant = 1; contestant <= 3; ++contestant) {
        const QString step = steps[contestant - 1];
        const qsizetype colon = step.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            typeName(step.mid(colon + 1));
        const QString inBox = Form3->Text1->text();
        click(step.startsWith(QLatin1String("ok")) ? Form3->Command1 : Form3->Command2);
        if (contestant == 3)
            break;

        QVERIFY(!Form1.isLoaded());
        for (int slot = 1; slot <= 3; ++slot)
            QCOMPARE(gamestate.pname[slot], slot <= contestant ? roster[slot - 1] : QString());
        QCOMPARE(Form3->Label1->caption(), prompt(contestant + 1));
        QVERIFY(Form3->Command2->isEnabled());
        QCOMPARE(Form3->Text1->text(), inBox);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!fixture.ended);
    QVERIFY(Form1.isLoaded());
    QVERIFY(Form1->isVisible());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(gamestate.pname[i + 1], roster[i]);
        QCOMPARE(Form1->p1talk[i]->text(), roster[i]);
    }
    QCOMPARE(gamestate.pname[0], QString());
    QVERIFY(!Form3.isLoaded());
    QCOMPARE(Form3.get(), nullptr);
    QVERIFY(dialog.isNull());
    QCOMPARE(tk::loadedForms(), QList<tk::Form *>{Form1.get()});
}

// Neither button is the default or the cancel button, even when both are enabled.
void NamesDialogTest::enterAndEscPressNoButton()
{
    GameFixture fixture;
    openDialog(fixture);
    typeName(QStringLiteral("Ann"));
    click(Form3->Command1);
    typeName(QStringLiteral("Bob"));
    QCOMPARE(QApplication::focusWidget(), Form3->Text1);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(dialogWindow(), key);
        QVERIFY(Form3.isLoaded());
        QCOMPARE(Form3->Label1->caption(), prompt(2));
        QCOMPARE(Form3->Text1->text(), QStringLiteral("Bob"));
        QCOMPARE(gamestate.pname[1], QStringLiteral("Ann"));
        QCOMPARE(gamestate.pname[2], QString());
        QCOMPARE(QApplication::focusWidget(), Form3->Text1);
        QVERIFY(!Form1.isLoaded());
    }
}

void NamesDialogTest::chordsWithAltOrSuperTypeNothing()
{
    GameFixture fixture;
    openDialog(fixture);
    type(QStringLiteral("Ann"));
    QTest::keyClick(dialogWindow(), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(dialogWindow(), Qt::Key_O, Qt::MetaModifier);
    QCOMPARE(Form3->Text1->text(), QStringLiteral("Ann"));
    QVERIFY(Form3.isLoaded());
}

// The text box's editing keys work; Ctrl with a digit, a keypad digit or a
// letter that is no editing key types nothing. Each key comes with the text the
// X server gives it: a control character for a letter, the digit for a digit.
void NamesDialogTest::ctrlChordsEditButTypeNothing()
{
    const auto ctrl = [](Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 1))
                                                                    : QString(QChar(key));
        QTest::sendKeyEvent(QTest::Click, dialogWindow(), key, text, Qt::ControlModifier | more);
    };
    GameFixture fixture;
    openDialog(fixture);
    type(QStringLiteral("Ann"));
    ctrl(Qt::Key_A);
    ctrl(Qt::Key_X);
    QCOMPARE(Form3->Text1->text(), QString());
    ctrl(Qt::Key_V);
    ctrl(Qt::Key_V);
    QCOMPARE(Form3->Text1->text(), QStringLiteral("AnnAnn"));
    ctrl(Qt::Key_Z);
    QCOMPARE(Form3->Text1->text(), QStringLiteral("Ann"));
    ctrl(Qt::Key_A);
    ctrl(Qt::Key_C);
    type(QStringLiteral("Bo"));
    ctrl(Qt::Key_V);
    QCOMPARE(Form3->Text1->text(), QStringLiteral("BoAnn"));

    ctrl(Qt::Key_1);
    ctrl(Qt::Key_1, Qt::KeypadModifier);
    ctrl(Qt::Key_B);
    ctrl(Qt::Key_L, Qt::ShiftModifier);
    QCOMPARE(Form3->Text1->text(), QStringLiteral("BoAnn"));
    QVERIFY(Form3.isLoaded());
}

// Closed from the desktop half-way, the dialog unloads and, being the only
// window, ends the program without opening the game screen.
void NamesDialogTest::closeRequestUnloadsTheDialog()
{
    GameFixture fixture;
    openDialog(fixture);
    click(Form3->Command1);
    requestClose(Form3.get());
    QVERIFY(!Form3.isLoaded());
    QVERIFY(!Form1.isLoaded());
    QVERIFY(fixture.ended);
}

QTEST_MAIN(NamesDialogTest)
#include "test_namesdialog.moc"
