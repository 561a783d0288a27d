#pragma once
#include <QString>
#include <QStringList>
#include <QTest>

// Every caption an open-application button can carry with the programs it
// starts, in order: the rows both the look-up and the buttons on screen are
// checked against. Adds the columns "caption" and "programs".
inline void addLaunchCaptionRows()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("programs");
    QTest::newRow("notepad and wordpad") << "打开[记事本和写字板程序]" << QStringList{"notepad", "wordpad"};
    QTest::newRow("notepad") << "打开[记事本]应用程序" << QStringList{"notepad"};
    QTest::newRow("explorer") << "打开[Windows资源管理器]" << QStringList{"explorer"};
    QTest::newRow("word") << "打开[Word]应用程序" << QStringList{"WINWORD"};
    QTest::newRow("excel") << "打开[Excel]应用程序" << QStringList{"EXCEL"};
    QTest::newRow("powerpoint") << "打开[PowerPoint]应用程序" << QStringList{"POWERPNT"};
    QTest::newRow("access") << "打开[Access]应用程序" << QStringList{"MSACCESS"};
    QTest::newRow("ie") << "打开[Ie]应用程序" << QStringList{"iexplore"};
    QTest::newRow("outlook") << "打开[Outlook]应用程序" << QStringList{"OUTLOOK"};
}
