// Mock sets 6 to 12: that the file task names the folders each set resets,
// the counts of each task (links, stem line layout, paragraphs and numbered
// steps or Access headings) and the values a stem asks for, which the model
// steps must carry too. What every set shares, the folder lists among it, is
// checked once for all sets in test_task_sets.cpp.
#include "mockexam/data/task_bank.h"
#include "set_checks.h"
#include <QtTest>

using namespace mockexam;

// Five tests, each driven by a table in the slot with the _data suffix, which Qt Test calls first.
// The object keeps no data of its own, so the rows are independent and can be run one at a time by
// name.
class TaskSets6To12Test : public QObject {
    Q_OBJECT
private slots:
    // The file-management task works on exactly the folders the set resets
    // (compared with the one table in test_task_sets.cpp): every folder name
    // of the list appears in its stem.
    void folderNamesInStem_data()
    {
        // The set key is the only column, since the folder list and the stem are both looked up
        // from it.
        QTest::addColumn<QString>("key");
        // Both ends are included, which gives seven rows. The key serves as row name and as data,
        // so a failure names its set.
        for (int n = 6; n <= 12; ++n)
            QTest::newRow(qPrintable(sets::key(n))) << sets::key(n);
    }
    void folderNamesInStem()
    {
        QFETCH(QString, key);
        const auto set = findSet(key);
        // Stops on a key the bank does not know, before the folder list is read through the
        // result.
        QVERIFY(set);
        const Task* windows = findTask(key, 37);
        QVERIFY(windows);
        // Each path is cut at its backslashes and the parts are looked up one by one: a list entry
        // QVPA\BMZP asks for QVPA and for BMZP, wherever they stand. The stem is thus free to
        // write the path in another form. The failing part is passed as the message, because the
        // row name gives only the set.
        for (const folders::FolderEntry& e : set->folders)
            for (const QString& path : e.paths)
                for (const QString& name : path.split(QLatin1Char('\\')))
                    QVERIFY2(windows->stem.contains(name), qPrintable(name));
    }

    void rows_data()
    {
        // The columns are filled in this order by the loop below the table and fetched by name in
        // rows(), so all three must change together.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("links");
        QTest::addColumn<QString>("shape"); // stem lines after the head line
        QTest::addColumn<int>("steps");     // paragraphs of the model steps
        QTest::addColumn<int>("heads");     // numbered paragraphs, or Access headings
        QTest::addColumn<int>("loose");     // Access: steps without a 步骤 number

        // clang-format off
        struct R { const char* key; int row; int links; const char* shape; int steps; int heads; int loose; };
        // Seven sets with the tasks 37 to 44 each, 56 rows. The shape is spelled out in full:
        // "RxxxxRRC" is a requirement with four unnumbered lines under it, two more requirements
        // and the closing line. Links and R usually agree, but task 43 of set 7 shows its two
        // requirements with one link. Its task 42 is the only row with a loose step, the 1 at the
        // end.
        const R rows[] = {
            {"第6套", 37, 5, "RRRRR", 5, 5, 0},
            {"第6套", 38, 3, "RRRC", 4, 3, 0},
            {"第6套", 39, 2, "RRC", 7, 2, 0},
            {"第6套", 40, 2, "RRC", 2, 2, 0},
            {"第6套", 41, 2, "RRC", 2, 2, 0},
            {"第6套", 42, 5, "RRRRRC", 21, 5, 0},
            {"第6套", 43, 2, "RR", 3, 3, 0},
            {"第6套", 44, 1, "xxxx", 3, 3, 0},

            {"第7套", 37, 5, "RRRRR", 5, 5, 0},
            {"第7套", 38, 3, "RRRC", 8, 3, 0},
            {"第7套", 39, 2, "RRC", 8, 2, 0},
            {"第7套", 40, 3, "RxxxxRRC", 3, 3, 0},
            {"第7套", 41, 2, "RRC", 2, 2, 0},
            {"第7套", 42, 6, "RxxxxRRRRRC", 26, 6, 1},
            {"第7套", 43, 1, "RR", 6, 2, 0},
            {"第7套", 44, 1, "xxxx", 3, 3, 0},

            {"第8套", 37, 5, "RRRRR", 5, 5, 0},
            {"第8套", 38, 3, "RRRC", 9, 3, 0},
            {"第8套", 39, 2, "RRC", 6, 2, 0},
            {"第8套", 40, 2, "RRC", 2, 2, 0},
            {"第8套", 41, 2, "RRC", 2, 2, 0},
            {"第8套", 42, 4, "RRRRC", 13, 4, 0},
            {"第8套", 43, 1, "x", 3, 3, 0},
            {"第8套", 44, 1, "xxxxx", 4, 4, 0},

            {"第9套", 37, 5, "RRRRR", 5, 5, 0},
            {"第9套", 38, 3, "RRRC", 7, 3, 0},
            {"第9套", 39, 2, "RRC", 6, 2, 0},
            {"第9套", 40, 2, "RRC", 5, 2, 0},
            {"第9套", 41, 2, "RRC", 2, 2, 0},
            {"第9套", 42, 4, "RRRRC", 12, 4, 0},
            {"第9套", 43, 1, "x", 3, 3, 0},
            {"第9套", 44, 1, "xxxxxx", 5, 5, 0},

            {"第10套", 37, 5, "RRRRR", 5, 5, 0},
            {"第10套", 38, 3, "RRRC", 8, 3, 0},
            {"第10套", 39, 2, "RRC", 7, 2, 0},
            {"第10套", 40, 2, "RRC", 2, 2, 0},
            {"第10套", 41, 2, "RRC", 2, 2, 0},
            {"第10套", 42, 4, "RRRRC", 21, 4, 0},
            {"第10套", 43, 1, "x", 4, 4, 0},
            {"第10套", 44, 1, "xxxxx", 6, 6, 0},

            {"第11套", 37, 5, "RRRRR", 5, 5, 0},
            {"第11套", 38, 3, "RRRC", 7, 3, 0},
            {"第11套", 39, 2, "RRC", 6, 2, 0},
            {"第11套", 40, 2, "RRC", 7, 2, 0},
            {"第11套", 41, 2, "RRC", 2, 2, 0},
            {"第11套", 42, 4, "RRRRC", 15, 4, 0},
            {"第11套", 43, 1, "x", 3, 3, 0},
            {"第11套", 44, 1, "xxx", 4, 4, 0},

            {"第12套", 37, 5, "RRRRR", 5, 5, 0},
            {"第12套", 38, 3, "RRRC", 8, 3, 0},
            {"第12套", 39, 2, "RRC", 9, 2, 0},
            {"第12套", 40, 2, "RRC", 2, 2, 0},
            {"第12套", 41, 2, "RRC", 2, 2, 0},
            {"第12套", 42, 4, "RRxRRC", 21, 4, 0},
            {"第12套", 43, 1, "x", 4, 4, 0},
            {"第12套", 44, 1, "xxxxx", 5, 5, 0},
        };
        // clang-format on
        for (const R& r : rows)
            QTest::addRow("%s/%d", r.key, r.row) << QString::fromUtf8(r.key) << r.row << r.links
                                                 << QString::fromLatin1(r.shape) << r.steps << r.heads << r.loose;
    }
    void rows()
    {
        QFETCH(QString, key);
        QFETCH(int, row);
        QFETCH(int, links);
        QFETCH(QString, shape);
        QFETCH(int, steps);
        QFETCH(int, heads);
        QFETCH(int, loose);
        // The letter passed here must be the one the shapes use for unnumbered lines, x in this
        // table. All the counting is left to the helper shared with the other sets. It is the last
        // statement, so a failure in it needs no handling here.
        verifyTaskCounts(key, row, links, shape, QLatin1Char('x'), steps, heads, loose);
    }

    void databaseNamedInHead_data()
    {
        // The last column is empty for the sets whose steps need no material, and
        // databaseNamedInHead() turns the check round for those.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("materialFolder"); // where the steps browse for a linked file
        // clang-format off
        QTest::newRow("6") << "第6套" << "samp1.accdb" << "C:\\Norvane\\素材\\模拟考试\\第6套";
        // The one database in the older .mdb format. The full name with its ending is compared, so
        // a stem that said .accdb here would fail.
        QTest::newRow("7") << "第7套" << "samp1.mdb" << "C:\\Norvane\\素材\\模拟考试\\第7套";
        QTest::newRow("8") << "第8套" << "samp2.accdb" << "";
        QTest::newRow("9") << "第9套" << "samp2.accdb" << "";
        QTest::newRow("10") << "第10套" << "samp2.accdb" << "";
        QTest::newRow("11") << "第11套" << "samp2.accdb" << "";
        QTest::newRow("12") << "第12套" << "samp2.accdb" << "";
        // clang-format on
    }
    void databaseNamedInHead()
    {
        QFETCH(QString, key);
        QFETCH(QString, database);
        QFETCH(QString, materialFolder);
        const Task* t = findTask(key, 42);
        QVERIFY(t);
        // Kept as a copy, because the list it comes from is a temporary that is gone after this
        // statement. first() needs at least one line to be there.
        const QString head = linesOf(t->stem).first();
        // The quotes are added on both sides so that the whole file name has to match. Only the
        // head line is searched, since that is where the candidate is told which database to open.
        QVERIFY2(head.contains(QStringLiteral("“") + database + QStringLiteral("”")), qPrintable(head));
        // Guards against a name left over from another set. For samp2.accdb the stem may contain
        // neither samp0. nor samp1., while samp2. is skipped as its own. The dot ends the name, so
        // the ending does not matter and a number such as 10 would not be mistaken for 1.
        for (const QString& other : {QStringLiteral("samp0."), QStringLiteral("samp1."), QStringLiteral("samp2.")})
            if (!database.startsWith(other))
                QVERIFY2(!t->stem.contains(other), qPrintable(other));
        // The steps must open the same database that the stem names.
        QVERIFY(t->steps.contains(database));
        // The stem places linked files beside the database; only the steps
        // send the candidate to the set's material folder.
        QVERIFY(!t->stem.contains(QStringLiteral("素材")));
        // Where no folder is given, the steps must not browse to one either. The backslashes limit
        // this to a path, so the bare word for material may still occur in the text. Otherwise the
        // folder must appear with its full path, which ends in the set's own name and so rules out
        // most mix-ups between sets.
        if (materialFolder.isEmpty())
            QVERIFY(!t->steps.contains(QStringLiteral("\\素材\\")));
        else
            QVERIFY(t->steps.contains(materialFolder));
    }

    // The mails of sets 9 and 10 carry the company in their subject line (set
    // 9's is the one its presentation task introduces), and the steps type
    // that subject as it stands.
    void mailSubjectNamesCompany_data()
    {
        // Only the company is given, not the whole subject. The test reads the subject from the
        // stem itself, so its other words can change without touching this table.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("company");
        // clang-format off
        QTest::newRow("9") << "第9套" << "星河远航";
        QTest::newRow("10") << "第10套" << "启航物流有限公司";
        // clang-format on
    }
    void mailSubjectNamesCompany()
    {
        // Both values come from the current row, and the rest is derived from the stems in the
        // bank.
        QFETCH(QString, key);
        QFETCH(QString, company);
        const Task* mail = findTask(key, 44);
        QVERIFY(mail);
        // The label must match to the character, the two leading spaces and the full-width colon
        // included, because the line is found with startsWith().
        const QString field = QStringLiteral("  邮件主题：");
        // Stays empty if no line carries the label, and the company check below then fails. If
        // several lines carried it, the last would be used.
        QString subject;
        // What follows the label is taken as it stands, without trimming, so a blank at the end of
        // the line would become part of the subject the steps must show.
        for (const QString& line : linesOf(mail->stem))
            if (line.startsWith(field))
                subject = line.mid(field.size());
        // Has to come before the next check: with an empty subject that one would merely look for
        // a pair of empty quotes in the steps.
        QVERIFY2(subject.contains(company), qPrintable(subject));
        // The quotes enclose the complete subject, so steps that type only a part of it, or add a
        // word, do not pass.
        QVERIFY(mail->steps.contains(QStringLiteral("“") + subject + QStringLiteral("”")));
        // Set 10 has no such tie to its presentation task, so only the row of set 9 goes on to
        // look for the company there.
        if (key == QStringLiteral("第9套"))
            QVERIFY(findTask(key, 41)->stem.contains(company));
    }

    void stemValuesReachTheSteps_data()
    {
        // Task and value together make a row, so one task can have many rows, and a missing value
        // does not hide the next.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        // clang-format off
        struct V { const char* key; int row; const char* value; };
        // The values are fragments that both texts must contain, kept short enough to survive a
        // different sentence around them. Where a file passes from one task to the next, as
        // shen.txt does from 43 to 44 in set 7 or NBA.jpg in set 11, it is listed under both, so
        // that the two tasks cannot drift apart in its name.
        const V values[] = {
            {"第6套", 37, "HNMTEW"}, {"第6套", 37, "ARIP.TXT"}, {"第6套", 37, "FAN.TXT"}, {"第6套", 37, "只读"},
            {"第6套", 38, "互联网"}, {"第6套", 38, "华文仿宋"}, {"第6套", 38, "16.5字符"},
            {"第6套", 39, "2.4厘米"}, {"第6套", 39, "小五"},
            {"第6套", 40, "社科类"}, {"第6套", 40, "经销部门"},
            {"第6套", 41, "66"}, {"第6套", 41, "波形"}, {"第6套", 41, "随机线条"},
            {"第6套", 42, "tCourse.xlsx"}, {"第6套", 42, "团员"}, {"第6套", 42, "政治面目"},
            {"第6套", 43, "http://www.lvxing-zixun.example.com"},
            {"第6套", 44, "zhouxiaolan@sheying-xiehui.example.com"}, {"第6套", 44, "参赛照片"},

            {"第7套", 37, "FAN.TXT"}, {"第7套", 37, "AESEL"}, {"第7套", 37, "KBNV"}, {"第7套", 37, "CHUN"},
            {"第7套", 38, "计算机"}, {"第7套", 38, "0.2厘米"}, {"第7套", 38, "●"},
            {"第7套", 39, "1.5磅"}, {"第7套", 39, "黄色"},
            {"第7套", 40, "自愿者健康调查图"}, {"第7套", 40, "健康调查表"}, {"第7套", 40, "A6:F20"}, {"第7套", 40, "36"},
            {"第7套", 41, "浮入"}, {"第7套", 41, "暗香扑面"}, {"第7套", 41, "覆盖"},
            {"第7套", 42, "Test.xlsx"}, {"第7套", 42, "tTest"}, {"第7套", 42, "线路介绍"},
            {"第7套", 43, "shen.txt"}, {"第7套", 43, "c:\\wexam\\15010001"}, {"第7套", 43, "Unicode（UTF-8）"},
            {"第7套", 44, "shen.txt"}, {"第7套", 44, "供应商资料"},

            {"第8套", 37, "MING"}, {"第8套", 37, "GWKLM"}, {"第8套", 37, "存档"},
            {"第8套", 38, "复利"}, {"第8套", 38, "理财知识讲座"}, {"第8套", 38, "15.5字符"}, {"第8套", 38, "1.1"},
            {"第8套", 39, "2.5厘米"}, {"第8套", 39, "0.8厘米"},
            {"第8套", 40, "设备销售情况表"}, {"第8套", 40, "设备销售情况图"}, {"第8套", 40, "柱形棱锥图"}, {"第8套", 40, "A8:F18"},
            {"第8套", 41, "跋涉"}, {"第8套", 41, "棋盘"}, {"第8套", 41, "自右侧"},
            {"第8套", 42, "qT3"}, {"第8套", 42, "管理人员"},
            {"第8套", 43, "英语学习"}, {"第8套", 43, "英语家园"},
            {"第8套", 44, "fudao.lin@xuexi-xiaozu.example.org"}, {"第8套", 44, "周末复习安排"},

            {"第9套", 37, "FAN.TXT"}, {"第9套", 37, "HILL"}, {"第9套", 37, "JEAM"},
            {"第9套", 38, "湿地"}, {"第9套", 38, "4磅"}, {"第9套", 38, "1.4"},
            {"第9套", 39, "合计（万台）"}, {"第9套", 39, "0.75磅"},
            {"第9套", 40, "总积分统计图"}, {"第9套", 40, "成绩统计表"}, {"第9套", 40, "古典1"}, {"第9套", 40, "A12:D26"},
            {"第9套", 41, "麦浪滚滚"}, {"第9套", 41, "弹跳"}, {"第9套", 41, "溶解"},
            {"第9套", 41, "Xinghe Yuanhang Technology Co., Ltd."},
            {"第9套", 42, "m_age"}, {"第9套", 42, "研究生"}, {"第9套", 42, "平均年龄"},
            {"第9套", 43, "gsjj.mht"}, {"第9套", 43, "c:\\wexam\\15010001"},
            {"第9套", 44, "gsjj.mht"}, {"第9套", 44, "zhaoyi@haitong-maoyi.example.com"},

            {"第10套", 37, "REAMK"}, {"第10套", 37, "WWRI"}, {"第10套", 37, "WOMEN.TXT"},
            {"第10套", 38, "节气"}, {"第10套", 38, "传统文化知识"}, {"第10套", 38, "2.8厘米"}, {"第10套", 38, "2.5行"},
            {"第10套", 39, "古典型1"}, {"第10套", 39, "2.2厘米"}, {"第10套", 39, "单价（元）"},
            {"第10套", 40, "家用电器销售情况表"}, {"第10套", 40, "家用电器销售情况图"}, {"第10套", 40, "数据点折线图"},
            {"第10套", 40, "A7:E18"},
            {"第10套", 41, "雨后初晴"}, {"第10套", 41, "淡出"}, {"第10套", 41, "智慧社区服务平台"},
            {"第10套", 42, "tSinfo"}, {"第10套", 42, "班级编号"}, {"第10套", 42, "学分"},
            {"第10套", 43, "znjj.htm"}, {"第10套", 43, "GB2312"}, {"第10套", 43, "c:\\wexam\\15010001"},
            {"第10套", 44, "xingzheng@qihang-wuliu.example.com"}, {"第10套", 44, "年会邀请"},

            {"第11套", 37, "CFBN"}, {"第11套", 37, "MJJ.TXT"}, {"第11套", 37, "MYY.TXT"},
            {"第11套", 38, "3.1厘米"}, {"第11套", 38, "0.1厘米"}, {"第11套", 38, "家庭节水小窍门"},
            {"第11套", 39, "基本工资"}, {"第11套", 39, "3厘米"},
            {"第11套", 40, "分离型三维饼图"}, {"第11套", 40, "地区销售情况表"}, {"第11套", 40, "I3"}, {"第11套", 40, "A7:F17"},
            {"第11套", 41, "羊皮纸"}, {"第11套", 41, "劈裂"}, {"第11套", 41, "闪光"},
            {"第11套", 42, "tTmp"}, {"第11套", 42, "平均成绩"}, {"第11套", 42, "qT4"},
            {"第11套", 43, "NBA.jpg"},
            {"第11套", 44, "NBA.jpg"}, {"第11套", 44, "zhaolei@xiaobao-bianji.example.org"}, {"第11套", 44, "篮球比赛图片"},

            {"第12套", 37, "GHSTRE"}, {"第12套", 37, "MYWJJ.TXT"}, {"第12套", 37, "MYPPQ.DOC"},
            {"第12套", 38, "茶叶"}, {"第12套", 38, "16.5字符"}, {"第12套", 38, "1.5字符"},
            {"第12套", 39, "合计（万吨）"}, {"第12套", 39, "白色，背景1，深色25%"}, {"第12套", 39, "2.9厘米"},
            {"第12套", 40, "招生人数增长比例图"}, {"第12套", 40, "招生人数情况表"}, {"第12套", 40, "柱形圆锥图"},
            {"第12套", 41, "海岳智能装备有限公司"}, {"第12套", 41, "54"}, {"第12套", 41, "跋涉"},
            {"第12套", 42, "tExcellent"}, {"第12套", 42, "请输入班级编号："},
            {"第12套", 43, "垃圾分类知识"}, {"第12套", 43, "http://www.soukuai.example.org"},
            {"第12套", 44, "liqiaoyun@zhiyuan-fuwu.example.org"}, {"第12套", 44, "发件箱"},
        };
        // clang-format on
        for (const V& v : values)
            QTest::addRow("%s/%d/%s", v.key, v.row, v.value)
                << QString::fromUtf8(v.key) << v.row << QString::fromUtf8(v.value);
    }
    void stemValuesReachTheSteps()
    {
        // The three columns are fetched by name and type, as declared in the table above.
        QFETCH(QString, key);
        QFETCH(int, row);
        QFETCH(QString, value);
        const Task* t = findTask(key, row);
        // Ends the row if the set lacks this task, before either text is read.
        QVERIFY(t);
        // The stem comes first because it is the source: a value missing there points to an
        // outdated table row or stem rather than to the steps. The search is case sensitive and
        // finds parts of words, so 66 is met by 66 with a unit behind it. The messages can be
        // short, as the row name already holds set, task and value.
        QVERIFY2(t->stem.contains(value), "missing in the stem");
        QVERIFY2(t->steps.contains(value), "missing in the steps");
    }
};

// Starts the tests with a QCoreApplication and no display. The checks only compare texts, so
// nothing here needs a GUI.
QTEST_GUILESS_MAIN(TaskSets6To12Test)
#include "test_task_sets_6_12.moc"
