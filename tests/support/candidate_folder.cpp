#include "candidate_folder.h"
#include <QStringList>
#include <QtTest>

void addCandidateFolderRows()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("operations");
    QTest::newRow("nothing there") << QStringList{}
                                   << QStringList{"chdir c:\\",
                                                  "create c:\\wexam",
                                                  "chdir c:\\wexam",
                                                  "create c:\\wexam\\15010001",
                                                  "chdir c:\\wexam\\15010001",
                                                  "chdir c:\\wexam\\15010001"};
    QTest::newRow("c:\\wexam only") << QStringList{"c:\\wexam"}
                                    << QStringList{"chdir c:\\wexam", "create c:\\wexam\\15010001",
                                                   "chdir c:\\wexam\\15010001", "chdir c:\\wexam\\15010001"};
    QTest::newRow("both there") << QStringList{kCandidateFolder}
                                << QStringList{"chdir c:\\wexam\\15010001", "chdir c:\\wexam\\15010001"};
}
