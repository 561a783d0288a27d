#pragma once
#include "support/fixture.h"
#include <QtTest>

// The navigation cases of a set of `questions`, the first one refused with
// backMessage, the last one with lastMessage: columns from, index (0 back,
// 1 on), to, message.
inline void addNavigationRows(int questions, const QString& lastMessage,
                              const QString& backMessage = QStringLiteral("如果想重做本套题，请单击“下一题”按钮。"))
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("message");
    const int middle = questions / 2;
    QTest::newRow("back from 1") << 1 << 0 << 1 << backMessage;
    QTest::newRow("on from 1") << 1 << 1 << 2 << QString();
    QTest::newRow("back from the middle") << middle << 0 << middle - 1 << QString();
    QTest::newRow("on to the last") << questions - 1 << 1 << questions << QString();
    QTest::newRow("on from the last") << questions << 1 << questions << lastMessage;
}

// The message a navigation press of an exercise window shows, if any: a
// refused move shows its message under "提示", with OK and no icon.
inline void verifyPrompt(const TestEnv& env, const QString& message)
{
    if (message.isEmpty()) {
        QVERIFY(env.messageBox.shown.isEmpty());
        return;
    }
    QCOMPARE(env.messageBox.shown.size(), 1);
    const platform::MessageRequest& box = env.messageBox.shown.first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("提示"));
    QVERIFY(box.buttons == platform::Buttons::Ok);
    QVERIFY(box.icon == platform::Icon::None);
}

// The two ways out of an exercise window, its back button and its close box:
// column closeBox.
inline void addLeaveRows()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("返回") << false;
    QTest::newRow("close box") << true;
}

// Leaves the window by its close box or by its back button, and lets the
// windows it leads to settle.
inline void leave(QWidget& window, QAbstractButton* back, bool closeBox)
{
    if (closeBox)
        window.close();
    else
        click(back);
    settle();
}
