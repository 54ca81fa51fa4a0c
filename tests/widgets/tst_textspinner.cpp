/*
 * Drives TTextSpinner the way an operator and the device code would, and checks its userChanged
 * signal and the text it shows. Operator actions go through the arrow buttons, keys, the wheel and
 * typing. Each step or accepted entry must emit userChanged exactly once, carrying the new index,
 * while changes made from code emit nothing. Further tests cover how setItems keeps the shown text
 * or position, and how free-text spinners hold a text outside the list with index -1. They also
 * cover how "text|n" entries map to values, and how a disabled or read-only spinner ignores input.
 * A QSignalSpy is always created after the starting state is set, so only the action under test is
 * counted.
 */
#include "testhelpers.h"
#include "widgets/textspinner.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class TestTextSpinner : public QObject
{
    Q_OBJECT

    static QStringList levels(int n)
    {
        // Items are "0" … "n-1", so each item's text equals its index. The checks can then compare
        // the text with QString::number(expected).
        QStringList items;
        for (int i = 0; i < n; ++i)
            items << QString::number(i);
        return items;
    }

    // Test data stores these as int, and operatorStepsEmitOnce casts them back with Action(action)
    // for the switch.
    enum Action { ClickUp, ClickDown, KeyUp, KeyDown, KeyPageUp, KeyPageDown, WheelUp, WheelDown };

private slots:
    // Every operator action steps once and says so exactly once; at an end without wrapping the
    // spinner stays put and says nothing.
    void operatorStepsEmitOnce_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("wrapping");
        QTest::addColumn<int>("expected"); // -2: no change
        // Items "0" … "10" like the brightness spinner.
        QTest::newRow("arrow up") << int(ClickUp) << 4 << false << 5;
        QTest::newRow("arrow down") << int(ClickDown) << 4 << false << 3;
        QTest::newRow("key up") << int(KeyUp) << 0 << false << 1;
        QTest::newRow("key down") << int(KeyDown) << 10 << false << 9;
        // The page down row shows a page step of 5: 8 − 5 = 3. From 8 a page up would reach 13, so
        // it stops at the last index, 10.
        QTest::newRow("page up stops at the end") << int(KeyPageUp) << 8 << false << 10;
        QTest::newRow("page down") << int(KeyPageDown) << 8 << false << 3;
        QTest::newRow("wheel up") << int(WheelUp) << 2 << false << 3;
        QTest::newRow("wheel down") << int(WheelDown) << 2 << false << 1;
        // At index 10 without wrapping there is no step up, so no signal is emitted and the index
        // stays.
        QTest::newRow("arrow up at the top") << int(ClickUp) << 10 << false << -2;
        QTest::newRow("key down at the bottom") << int(KeyDown) << 0 << false << -2;
        // With wrapping, a step up from the last index 10 lands on 0, and a step down from 0 lands
        // on 10.
        QTest::newRow("arrow up wraps") << int(ClickUp) << 10 << true << 0;
        QTest::newRow("key down wraps") << int(KeyDown) << 0 << true << 10;
    }
    void operatorStepsEmitOnce()
    {
        QFETCH(int, action);
        QFETCH(int, start);
        QFETCH(bool, wrapping);
        QFETCH(int, expected);

        // levels(11) gives the indices 0 … 10. The start index is set before the spy exists, so it
        // is not counted.
        TTextSpinner spinner(levels(11));
        spinner.setWrapping(wrapping);
        spinner.setIndex(start);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QSignalSpy spy(&spinner, &TTextSpinner::userChanged);

        QLineEdit *edit = spinner.lineEdit();
        switch (Action(action)) {
        // Clicks the centre of the rectangle the spinner reports for its up arrow, so the test
        // follows the spinner's own button geometry.
        case ClickUp: QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.upButtonRect().center()); break;
        case ClickDown: QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.downButtonRect().center()); break;
        case KeyUp: QTest::keyClick(edit, Qt::Key_Up); break;
        case KeyDown: QTest::keyClick(edit, Qt::Key_Down); break;
        case KeyPageUp: QTest::keyClick(edit, Qt::Key_PageUp); break;
        case KeyPageDown: QTest::keyClick(edit, Qt::Key_PageDown); break;
        case WheelUp:
        case WheelDown: {
            // The wheel acts only when the spinner's edit has focus (see
            // wheelWithoutFocusIsIgnored). The window is therefore activated and focus is awaited
            // before the event is sent.
            spinner.activateWindow();
            edit->setFocus();
            QVERIFY(QTest::qWaitForWindowActive(&spinner));
            QTRY_VERIFY(edit->hasFocus());
            const QPoint at = spinner.rect().center();
            // An angle delta of 120 is one standard wheel notch; +120 asks for one step up and
            // −120 for one step down.
            QWheelEvent wheel(at, spinner.mapToGlobal(at), QPoint(), QPoint(0, action == WheelUp ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers the event synchronously, so the index can be checked right after.
            QCoreApplication::sendEvent(&spinner, &wheel);
            break;
        }
        }

        if (expected == -2) {
            QCOMPARE(spy.count(), 0);
            QCOMPARE(spinner.index(), start);
        } else {
            QCOMPARE(spy.count(), 1);
            // The signal's first argument is the new index, which must match the index the spinner
            // now holds.
            QCOMPARE(spy.at(0).at(0).toInt(), expected);
            QCOMPARE(spinner.index(), expected);
            QCOMPARE(spinner.currentText(), QString::number(expected));
            // The line edit must show the same text as currentText, not just the spinner's
            // internal state.
            QCOMPARE(edit->text(), QString::number(expected));
        }
    }

    // The wheel over a spinner that has no focus belongs to the page being scrolled, not to it.
    void wheelWithoutFocusIsIgnored()
    {
        QWidget page;
        auto *other = new QLineEdit(&page);
        auto *spinner = new TTextSpinner(levels(5), &page);
        // Moves the spinner below the other line edit so the two widgets do not overlap.
        spinner->move(0, 40);
        spinner->setIndex(2);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        other->setFocus();
        // Focus sits on the other widget, so the spinner has no focus when the wheel arrives.
        QTRY_VERIFY(other->hasFocus());
        QSignalSpy spy(spinner, &TTextSpinner::userChanged);
        const QPoint at = spinner->rect().center();
        QWheelEvent wheel(at, spinner->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(spinner, &wheel);
        // The event stays unaccepted, so Qt passes it on to the parent widget that scrolls the
        // page.
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(spinner->index(), 2);
        QCOMPARE(spy.count(), 0);
    }

    // Moving the spinner from code (an answer of the device) must never look like an operator change.
    void codeChangesEmitNothing()
    {
        TTextSpinner spinner(QStringList{"English", "Deutsch"});
        // Free text is on, so the later setCurrentText("Español") is taken even though no item
        // holds it.
        spinner.setFreeText(true);
        QSignalSpy spy(&spinner, &TTextSpinner::userChanged);

        spinner.setIndex(1);
        QCOMPARE(spinner.currentText(), QStringLiteral("Deutsch"));
        // "Deutsch" is still shown and now sits at index 0 of the new list. setIndex(7) then
        // clamps to the last index, 2.
        spinner.setItems({"Deutsch", "English", "Français"});
        spinner.setIndex(7); // clamped
        QCOMPARE(spinner.index(), 2);
        // The match ignores case: "english" finds "English" at index 1, and the call returns true.
        QVERIFY(spinner.setCurrentText("english"));
        QCOMPARE(spinner.index(), 1);
        // Plain items yield their position, so value 0 selects index 0.
        QVERIFY(spinner.setCurrentValue(0));
        QVERIFY(spinner.setCurrentText("Español")); // free text
        QCOMPARE(spinner.index(), -1);
        // The new texts "A" and "B" do not hold "Español", so the free text stays. None of the
        // calls from the start of the test emitted userChanged.
        spinner.setItems({"A|5", "B|6"});
        QCOMPARE(spy.count(), 0);
        QCOMPARE(spinner.currentText(), QStringLiteral("Español"));
    }

    // New items keep the shown text where they hold it, otherwise the position within the list.
    void setItemsKeepsTextOrPosition_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text found elsewhere")
            << QStringList{"English", "Deutsch"} << 0 << QStringList{"Deutsch", "Français", "English"} << "English";
        // "b" is gone from the new list, so index 1 is kept and now shows "y".
        QTest::newRow("text gone, index kept") << QStringList{"a", "b", "c"} << 1 << QStringList{"x", "y", "z"} << "y";
        // Index 2 lies beyond the two new items, so it is clamped to 1, which is "y".
        QTest::newRow("text gone, index clamped") << QStringList{"a", "b", "c"} << 2 << QStringList{"x", "y"} << "y";
        // An empty spinner has index −1; the first items select index 0.
        QTest::newRow("first items") << QStringList{} << -1 << QStringList{"x", "y"} << "x";
        // After emptying, the text is "" and after.indexOf("") is −1, so the index check expects
        // −1.
        QTest::newRow("emptied") << QStringList{"a"} << 0 << QStringList{} << "";
    }
    void setItemsKeepsTextOrPosition()
    {
        QFETCH(QStringList, before);
        QFETCH(int, index);
        QFETCH(QStringList, after);
        QFETCH(QString, shown);
        TTextSpinner spinner(before);
        spinner.setIndex(index);
        spinner.setItems(after);
        QCOMPARE(spinner.currentText(), shown);
        QCOMPARE(spinner.index(), after.indexOf(shown));
        QCOMPARE(spinner.lineEdit()->text(), shown);
    }

    // An unknown text: a fixed list keeps its entry; a free-text spinner keeps the text with index -1.
    void unknownText_data()
    {
        QTest::addColumn<bool>("freeText");
        QTest::newRow("fixed list") << false;
        QTest::newRow("free text") << true;
    }
    void unknownText()
    {
        QFETCH(bool, freeText);
        QStringList ports;
        // Builds the twenty names COM1 … COM20. Index 4 below selects "COM5".
        for (int i = 1; i <= 20; ++i)
            ports << QStringLiteral("COM%1").arg(i);
        TTextSpinner spinner(ports);
        spinner.setFreeText(freeText);
        spinner.setIndex(4);
        const QString before = spinner.currentText();

        // setCurrentText reports whether it took the text: only a free-text spinner accepts a name
        // outside the list.
        const bool taken = spinner.setCurrentText("/dev/ttyUSB0");
        QCOMPARE(taken, freeText);
        if (freeText) {
            QCOMPARE(spinner.index(), -1);
            QCOMPARE(spinner.currentText(), QStringLiteral("/dev/ttyUSB0"));
            QCOMPARE(spinner.currentValue(), -1);
            // A refreshed list that does not hold it keeps it too.
            spinner.setItems(ports.mid(0, 5));
            QCOMPARE(spinner.currentText(), QStringLiteral("/dev/ttyUSB0"));
            // A step leaves the typed text for the list.
            spinner.stepBy(1);
            QCOMPARE(spinner.index(), 0);
        } else {
            // The fixed list refuses the text, so COM5 at index 4 stays.
            QCOMPARE(spinner.index(), 4);
            QCOMPARE(spinner.currentText(), before);
        }
    }

    // The operator types a port that the list does not hold; it stays and is reported once.
    void operatorTypesUnknownText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("unknown port") << "COM25" << -1 << "COM25";
        // "com3" matches COM3 at index 2 regardless of case, and the list's spelling is shown.
        QTest::newRow("listed port in other case") << "com3" << 2 << "COM3";
        // Blanks around the text are dropped before the text is stored.
        QTest::newRow("blanks around") << "  ttyUSB1 " << -1 << "ttyUSB1";
    }
    void operatorTypesUnknownText()
    {
        QFETCH(QString, typed);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedText);
        TTextSpinner spinner({"COM1", "COM2", "COM3", "COM4"});
        spinner.setFreeText(true);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QSignalSpy spy(&spinner, &TTextSpinner::userChanged);

        QLineEdit *edit = spinner.lineEdit();
        // Ctrl+A selects the whole field, so the typed text replaces the shown port instead of
        // being appended.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        QCOMPARE(spy.count(), 0); // nothing while typing
        // Return accepts the entry; only this emits userChanged, once, with the resulting index.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), expectedIndex);
        QCOMPARE(spinner.index(), expectedIndex);
        QCOMPARE(spinner.currentText(), expectedText);
    }

    // Without free text the field cannot be typed into.
    void fixedListRefusesTyping()
    {
        TTextSpinner spinner({"2400", "9600", "115200"});
        spinner.setIndex(2);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QSignalSpy spy(&spinner, &TTextSpinner::userChanged);
        // The field refuses the typed keys, so Return leaves "115200" in place and nothing is
        // emitted.
        QTest::keyClicks(spinner.lineEdit(), "12");
        QTest::keyClick(spinner.lineEdit(), Qt::Key_Return);
        QCOMPARE(spinner.currentText(), QStringLiteral("115200"));
        QCOMPARE(spy.count(), 0);
    }

    // Entries "text|n" show the text and yield n; plain entries yield their position.
    void itemValues_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("plain") << QStringList{"aus", "ein"} << QStringList{"aus", "ein"} << QList<int>{0, 1};
        // Only the number after the first bar counts: "Deutsch|0|0" yields 0, "Français|2|1"
        // yields 2, and "x|7" yields 7.
        QTest::newRow("language ordinals")
            << QStringList{"Deutsch|0|0", "English|1|1"} << QStringList{"Deutsch", "English"} << QList<int>{0, 1};
        QTest::newRow("numbers after the bar") << QStringList{"Français|2|1", "English|1|0", "x|7"}
                                               << QStringList{"Français", "English", "x"} << QList<int>{2, 1, 7};
        // Without a number after the bar, the entry yields its position: "a|" gives 0 and "b|z"
        // gives 1. The bar and what follows it are not shown.
        QTest::newRow("no number after the bar")
            << QStringList{"a|", "b|z"} << QStringList{"a", "b"} << QList<int>{0, 1};
    }
    void itemValues()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, values);
        TTextSpinner spinner(items);
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(spinner.itemText(i), texts.at(i));
            QCOMPARE(spinner.itemValue(i), values.at(i));
            // setCurrentValue finds the item carrying that value, and the edit then shows that
            // item's text.
            QVERIFY(spinner.setCurrentValue(values.at(i)));
            QCOMPARE(spinner.currentValue(), values.at(i));
            QCOMPARE(spinner.lineEdit()->text(), texts.at(spinner.index()));
        }
        const int before = spinner.index();
        // No item yields 12345, so the call returns false and the index stays where the loop left
        // it.
        QVERIFY(!spinner.setCurrentValue(12345));
        QCOMPARE(spinner.index(), before);
    }

    void disabledOrReadOnlyIgnoresOperator_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::newRow("disabled") << true;
        QTest::newRow("read-only") << false;
    }
    void disabledOrReadOnlyIgnoresOperator()
    {
        QFETCH(bool, disable);
        TTextSpinner spinner(levels(5));
        spinner.setIndex(2);
        if (disable)
            spinner.setEnabled(false);
        else
            spinner.setReadOnly(true);
        spinner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spinner));
        QSignalSpy spy(&spinner, &TTextSpinner::userChanged);
        // Tries both an arrow click and an Up key. Neither may move the index from 2 or emit
        // userChanged.
        QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.upButtonRect().center());
        QTest::keyClick(spinner.lineEdit(), Qt::Key_Up);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(spinner.index(), 2);
    }

    void sizeHintFitsWidestItem()
    {
        TTextSpinner narrow({"1", "2"});
        TTextSpinner wide({"1", "Warnung bei geringer Akkuladung"});
        QVERIFY(wide.sizeHint().width() > narrow.sizeHint().width());
        // After subtracting one button's width, the hint still leaves room for the longest item's
        // full advance in the spinner's font.
        QVERIFY(wide.sizeHint().width() - wide.upButtonRect().width()
                >= wide.fontMetrics().horizontalAdvance("Warnung bei geringer Akkuladung"));
    }
};

// Returns qExec's result, which is non-zero when any test failed.
int runTextSpinnerTests(int argc, char **argv)
{
    TestTextSpinner t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_textspinner.moc"
