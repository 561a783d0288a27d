#pragma once
#include "platform/desktop.h"
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <functional>

// Messages that name paths, each with the paths it names: the columns text
// and paths, and their rows.
inline void addMessagesWithPaths()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    const QString deep = QStringLiteral("c:\\exam\\1501001\\HNWQMW\\作业 (1)\\第二套素材\\说明.docx");
    QTest::newRow("the older paper's trouble, an entry deep in a practice folder")
        << QStringLiteral("以下文件夹未能准备好，考生文件夹可能不完整：\r\n"
                          "c:\\exam\\1501001（未清理本套文件夹：在准备时被移走或替换了）\r\n"
                          "c:\\exam\\1501001\\HNWQMW（无法删除：%1 是只读的）\r\n"
                          "请在所列文件或文件夹的属性中取消只读，或让当前用户可以删除和写入它。")
               .arg(deep)
        << QStringList{QStringLiteral("c:\\exam\\1501001"), QStringLiteral("c:\\exam\\1501001\\HNWQMW"), deep};
    const QString local = QStringLiteral("/root/.local/share/Norvane/trainer/drive_c/wexam/15010001/WORD1");
    QTest::newRow("a folder not found, with its place on this computer")
        << QStringLiteral("找不到文件夹：c:\\wexam\\15010001\\WORD1（在这台电脑上是 %1）\r\n"
                          "这个文件夹还不存在，请先建立它并放入练习素材。")
               .arg(local)
        << QStringList{QStringLiteral("c:\\wexam\\15010001\\WORD1"), local};
    const QString quoted = QStringLiteral("C:\\TOP\\\"新 建\\n文件夹\"\\\"a\\\\b \"\\报告.txt");
    QTest::newRow("names shown in quotes, with spaces and escapes")
        << QStringLiteral("无法删除文件夹 C:\\TOP（%1 是只读的）").arg(quoted)
        << QStringList{QStringLiteral("C:\\TOP"), quoted};
}

// Where a message box's document shows a path: its characters, with or
// without a word joiner between them, a space as a plain or a no-break one.
// Null where it is not there.
inline QTextCursor findShownPath(const QTextDocument& document, const QString& path)
{
    QString pattern;
    for (const QChar c : path)
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\x{2060}?")) +
                   (c == u' ' ? QStringLiteral("[ \\x{a0}]") : QRegularExpression::escape(QString(c)));
    return document.find(QRegularExpression(pattern));
}

// Shows message in the real message box and, once it shows, laid out and
// painted, hands its label and the document that lays out its text to look,
// then closes it. False where no box showed; a box whose text no document
// lays out is a fault.
inline bool lookAtMessageBox(const QString& message, QStringList& faults,
                             const std::function<void(QLabel&, const QTextDocument&)>& look)
{
    bool looked = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        looked = true;
        box->grab();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QTextDocument* document = label ? label->findChild<QTextDocument*>() : nullptr;
        if (document)
            look(*label, *document);
        else
            faults << QStringLiteral("the box's text is not laid out by a text document");
        box->done(0);
    });
    poll.start();
    platform::DesktopMessageBox().show(
        {message, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::Warning});
    return looked;
}
