// Mock sets 13 to 20: the counts of every task (demonstration links, stem
// line layout, paragraphs and numbered steps or Access headings), the values
// the sets are known by, and that exported files land in the candidate
// folder. What every set shares, the folder lists among it, is checked once
// for all sets in test_task_sets.cpp.
#include "mockexam/data/task_bank.h"
#include "set_checks.h"
#include <QtTest>

using namespace mockexam;

namespace {

// Stem layouts written as in the tables: requirements, n unnumbered lines
// ("u" times n) and the closing line.
QString lay(const char* head, int loose = 0, const char* tail = "")
{
    // Appends the loose letters between the two literals, so lay("R", 4, "RRC") gives "RuuuuRRC":
    // one requirement, four unnumbered lines, two more requirements and the closing line. With the
    // defaults the result is just the head. The letters are plain ASCII, which is why fromLatin1
    // is enough here, while the set keys need fromUtf8.
    return QString::fromLatin1(head) + QString(loose, QLatin1Char('u')) + QString::fromLatin1(tail);
}

} // namespace

// Qt Test finds the tests through the private slots: a slot ending in _data fills a table, and the
// slot of the same name without the suffix then runs once for each row of it. The class has no
// data members, so nothing passes from one row or test to the next except through those tables. A
// renamed slot must keep its _data partner in step.
class TaskSets13To20Test : public QObject {
    Q_OBJECT
private slots:
    void tasks_data()
    {
        // The order of the columns is the order in which the loop at the end streams a row, and
        // the name and type given here must agree with the QFETCH lines in tasks(). A new column
        // therefore needs a change in all three places.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("links");
        QTest::addColumn<QString>("layout"); // stem lines after the first line
        QTest::addColumn<int>("paragraphs"); // lines of the model steps
        QTest::addColumn<int>("numbered");   // numbered paragraphs, or Access headings

        // The layout is a QString and not a literal because lay() builds it at run time, and
        // because two pieces can then be joined with +, as one row of set 19 does.
        struct Row {
            const char* key;
            int row;
            int links;
            QString layout;
            int paragraphs;
            int numbered;
        };
        // Eight sets with the tasks 37 to 44 each, 64 rows in all. In a numbered layout the count
        // of R equals the links: "RRRRR" + "u" + "RC" of set 14, task 42, has six R and six links.
        // The paragraphs may be more than the numbered steps, as unnumbered ones can follow a
        // numbered one: task 38 of set 13 has 7 paragraphs, 3 of them numbered. A last value of 0
        // goes with a model answer of one unnumbered paragraph.
        const Row rows[] = {
            {"第13套", 37, 5, lay("RRRRR"), 5, 5},
            {"第13套", 38, 3, lay("RRRC"), 7, 3},
            {"第13套", 39, 2, lay("RRC"), 5, 2},
            {"第13套", 40, 2, lay("RRC"), 8, 2},
            {"第13套", 41, 2, lay("RRC"), 2, 2},
            {"第13套", 42, 6, lay("RRRRRRC"), 31, 6},
            {"第13套", 43, 1, lay("u"), 2, 2},
            // The one row 44 that numbers its lines: four rule steps, one link.
            {"第13套", 44, 1, lay("uRRRR"), 6, 6},

            {"第14套", 37, 5, lay("RRRRR"), 5, 5},
            {"第14套", 38, 3, lay("RRRC"), 6, 3},
            {"第14套", 39, 2, lay("RRC"), 7, 2},
            {"第14套", 40, 2, lay("RRC"), 2, 2},
            {"第14套", 41, 2, lay("RRC"), 2, 2},
            {"第14套", 42, 6, lay("RRRRR", 1, "RC"), 24, 6},
            {"第14套", 43, 1, lay("u"), 3, 3},
            {"第14套", 44, 1, lay("uuuuu"), 3, 3},

            {"第15套", 37, 5, lay("RRRRR"), 5, 5},
            // The steps of requirement 3 go on under those of requirement 2.
            {"第15套", 38, 3, lay("RRRC"), 7, 2},
            {"第15套", 39, 2, lay("RRC"), 7, 2},
            {"第15套", 40, 2, lay("RRC"), 2, 2},
            {"第15套", 41, 2, lay("RRC"), 2, 2},
            {"第15套", 42, 6, lay("RRRRRRC"), 24, 6},
            {"第15套", 43, 2, lay("RR"), 2, 2},
            {"第15套", 44, 1, lay("uuuu"), 1, 0},

            {"第16套", 37, 5, lay("RRRRR"), 5, 5},
            {"第16套", 38, 3, lay("RRRC"), 6, 3},
            {"第16套", 39, 2, lay("RRC"), 5, 2},
            {"第16套", 40, 2, lay("RRC"), 8, 2},
            {"第16套", 41, 2, lay("RRC"), 2, 2},
            {"第16套", 42, 5, lay("RRRRRC"), 24, 5},
            {"第16套", 43, 2, lay("RR"), 2, 2},
            {"第16套", 44, 1, lay("uuuu"), 1, 0},

            {"第17套", 37, 5, lay("RRRRR"), 5, 5},
            {"第17套", 38, 3, lay("RRRC"), 7, 3},
            {"第17套", 39, 3, lay("R", 11, "RRC"), 5, 3},
            {"第17套", 40, 3, lay("R", 4, "RRC"), 3, 3},
            {"第17套", 41, 2, lay("RRC"), 2, 2},
            {"第17套", 42, 6, lay("RRRRRR"), 25, 6},
            {"第17套", 43, 1, lay("u"), 1, 0},
            {"第17套", 44, 1, lay("uuuuu"), 1, 0},

            {"第18套", 37, 5, lay("RRRRR"), 5, 5},
            {"第18套", 38, 3, lay("RRRC"), 7, 3},
            {"第18套", 39, 2, lay("RRC"), 6, 2},
            {"第18套", 40, 3, lay("R", 4, "RRC"), 3, 3},
            {"第18套", 41, 2, lay("RRC"), 2, 2},
            {"第18套", 42, 6, lay("RRRRRRC"), 25, 6},
            {"第18套", 43, 2, lay("RR"), 2, 2},
            {"第18套", 44, 1, lay("uuuu"), 1, 0},

            {"第19套", 37, 5, lay("RRRRR"), 5, 5},
            {"第19套", 38, 3, lay("RRRC"), 9, 3},
            {"第19套", 39, 2, lay("RRC"), 7, 2},
            {"第19套", 40, 2, lay("RRC"), 2, 2},
            {"第19套", 41, 2, lay("RRC"), 2, 2},
            // A field table of 11 lines under (1), a record table of 9 under (5).
            {"第19套", 42, 6, lay("R", 11, "RRR") + lay("R", 9, "RC"), 21, 6},
            {"第19套", 43, 1, lay("u"), 3, 3},
            {"第19套", 44, 1, lay("uuuuuu"), 2, 2},

            {"第20套", 37, 5, lay("RRRRR"), 5, 5},
            {"第20套", 38, 3, lay("RRRC"), 9, 3},
            {"第20套", 39, 2, lay("RRC"), 7, 2},
            {"第20套", 40, 3, lay("R", 7, "RRC"), 3, 3},
            {"第20套", 41, 2, lay("RRC"), 2, 2},
            // Requirement 3 goes on in a line of its own; no closing line.
            {"第20套", 42, 5, lay("RRR", 1, "RR"), 22, 5},
            {"第20套", 43, 1, lay("u"), 4, 4},
            {"第20套", 44, 1, lay("uuuuu"), 3, 3},
        };
        // The row name, such as 第13套/37, shows in the test output which task failed, and key plus
        // task number keep it unique in the table. addRow formats like printf, so the key goes in
        // as raw bytes there, while the data column needs it decoded from UTF-8 to match the keys
        // of the task bank.
        for (const Row& r : rows)
            QTest::addRow("%s/%d", r.key, r.row)
                << QString::fromUtf8(r.key) << r.row << r.links << r.layout << r.paragraphs << r.numbered;
    }
    void tasks()
    {
        // QFETCH looks a column up by the variable's name and checks its type, so these
        // declarations must repeat the columns of tasks_data() exactly.
        QFETCH(QString, key);
        QFETCH(int, row);
        QFETCH(int, links);
        QFETCH(QString, layout);
        QFETCH(int, paragraphs);
        QFETCH(int, numbered);
        // No Access heading of these sets is followed by an unnumbered step.
        verifyTaskCounts(key, row, links, layout, QLatin1Char('u'), paragraphs, numbered, 0);
        // A QVERIFY or QCOMPARE that fails inside a called function returns from that function
        // alone, and the caller goes on. Asking for the failure here ends the row, so that one
        // wrong count is not followed by a second message about the same task.
        if (QTest::currentTestFailed())
            return;

        // Where the stem is numbered, its requirements are what the links show.
        const Task* t = findTask(key, row);
        // findTask() hands back a pointer, and the test must stop on null before the stem is read
        // through it.
        QVERIFY(t);
        // Counted from the stem, not taken from the numbered column, because the two can differ:
        // task 38 of set 15 has three requirements and three links, but only two numbered steps.
        const qsizetype requirements = requirementLines(t->stem).size();
        // A stem without numbered lines, such as "uuuu", has no requirements to compare and still
        // has its one link, so zero is let through. Task 44 of set 13 is the exception by name:
        // its four numbered lines are the parts of one rule, shown by a single link. The cast
        // gives both sides of the comparison the same type.
        if (requirements > 0 && !(key == QStringLiteral("第13套") && row == 44))
            QCOMPARE(requirements, qsizetype(links));
    }

    // The values each set is known by: folder names and operations of the
    // file task, formats, functions, chart types, layouts, themes, effects,
    // databases and their objects, the files of the Internet and mail tasks,
    // and where the Access steps browse to.
    void values_data()
    {
        // The columns must exist before the first row is added, so this call has to stay ahead of
        // all the add() lines.
        addValueColumns();
        const auto add = addValues;
        // Passed as the last argument where a task has nothing to list beyond the values in its
        // first list.
        const QStringList none;

        // Backslashes are doubled for C++, so the text looked for reads QVPA\BMZP. The entries are
        // whole phrases rather than bare folder names because the operation matters too: the same
        // folder could be copied, moved or deleted, and the phrase ties the name to what is done
        // with it and to the target.
        add("第13套", 37,
            {"SFTNGH文件夹中建立一个新文件夹TTTVVV", "GHSTRE文件夹中的RCLA文件夹移动到考生文件夹下QVPA\\BMZP",
             "WGHST\\FSAQ文件夹中的XSGF文件夹删除", "JUWP文件夹设置为“隐藏”", "桌面", "YYMA"},
            {"桌面快捷方式"});
        add("第13套", 38,
            {"错词", "三号、黑体、红色、加粗、居中", "蓝色底纹", "段后间距2行", "五号、华文仿宋", "左右各缩进3字符",
             "首行缩进2字符", "2倍行距", "段前间距1行", "两栏", "15.5字符"},
            none);
        // In a Word table LEFT takes the numbers to the left of the formula's cell, which suits an
        // average per row. Sets 16 and 19 use ABOVE instead, since there the result stands below
        // its column.
        add("第13套", 39, {"4行4列", "水平居中", "“平均成绩”", "“英语”", "降序"}, {"=AVERAGE(LEFT)"});
        // The formula is listed only up to its bracket, so this entry fixes the function and
        // leaves the arguments open. The ranges of the task are listed as entries of their own.
        add("第13套", 40,
            {"A1:E1", "F3", "COUNTIF", "G5:G7", "“会计2”", "F4:G7", "F4:F7", "G4:G7", "“簇状柱形图”", "不显示图例",
             "浅紫色", "A14:E24"},
            {"=COUNTIF("});
        add("第13套", 41,
            {"第二张幻灯片的标题", "“垂直排列标题与文本”", "“飞入”", "“自右下部”", "“波形”", "“推进”", "“自顶部”"},
            none);
        // The curly quotes are part of the values: they hold a name at both ends, so “tTest” is
        // not met by a longer name that merely begins the same way.
        add("第13套", 42,
            {"samp1.accdb", "“线路”、“游客”和“团体”", "“团队”表", "窗体对象“brow”", "Test.xlsx", "“tTest”", "“Line”",
             "“隶书”", "字号为18"},
            {"C:\\Norvane\\素材\\模拟考试\\第13套", ">0"});
        add("第13套", 43, {"http://", "收藏夹"}, {"添加到收藏夹"});
        add("第13套", 44, {"规则", "收件箱"}, {"新建规则"});

        add("第14套", 37,
            {"建立一个名为SLMTUQ的新文件夹", "GHSTRE\\RCLA文件夹中的KOOP文件夹复制到考生文件夹下QVPA\\BMZP",
             "XSGF文件夹设置为“只读”", "QVPA文件夹中的BMZP文件夹移动到考生文件夹下GHSTRE\\RCLA", "YYMA文件夹删除"},
            none);
        add("第14套", 38,
            {"三号、红色、空心、黑体、居中", "加宽2磅", "小四号宋体", "小四号Bookman Old Style", "悬挂缩进2字符",
             "段前间距1.5行", "脚注", "16开（18.4×26厘米）", "上、下页边距各为3厘米"},
            {"插入脚注"});
        add("第14套", 39,
            {"“平均分”", "2.5厘米", "第1行内容水平居中", "中部两端对齐", "红色1.5磅双窄线", "红色0.75磅单实线"}, none);
        // The stem wants the chart series taken from the rows, and Excel reaches that through its
        // button for switching row and column, hence the extra entry.
        add("第14套", 40, {"A1:E1", "“合计”", "A2:E5", "“带数据标记的折线图”", "季度名称", "“行”", "A7:E18"},
            {"切换行/列"});
        add("第14套", 41,
            {"“仅标题”", "54磅", "红色255、绿色0、蓝色0", "移为第一张", "第三张幻灯片", "“垂直排列标题与文本”",
             "“跋涉”"},
            none);
        // Both bounds are strict, as the stem's wording is: 18 and 64 pass the rule, 17 and 65 do
        // not. The export path is listed in full here, and exportsLandInCandidateFolder() checks
        // again that the exporting step itself carries the folder.
        add("第14套", 42,
            {"samp1.accdb", "“员工表”和“部门表”", "行高为15", "大于17且小于65", "字段大小为6", "输入掩码", "冻结",
             "“Test.txt”", "分号"},
            {"c:\\wexam\\15010001\\Test.txt", ">17 And <65", "“密码”"});
        add("第14套", 43, {"http://", "文本文件"}, {"文本文件(*.txt)"});
        add("第14套", 44, {"显示名：", "密码：", "POP3", "SMTP"}, {"添加帐户"});

        add("第15套", 37,
            {"REAMK文件夹中新建一个名为NWQMWN", "KLTY文件夹中的AGML文件夹更名为QWERTU",
             "WHBQ文件夹中的HKL文件夹移动到考生文件夹下WKLM\\VMBN", "KLTY文件夹中的QDF文件夹复制到考生文件夹下ZETU",
             "WKLM文件夹中的SADT文件夹删除"},
            none);
        add("第15套", 38,
            {"三号、黑体、红色、加粗、居中", "蓝色方框", "段后间距1行", "五号、华文仿宋", "左右各缩进3字符",
             "首行缩进2字符", "固定值18磅", "两栏", "栏间距为15.5字符"},
            none);
        add("第15套", 39,
            {"3行6列", "删除表格的第3列", "3个空行", "2厘米", "3.2厘米", "自动", "蓝色1.5磅单实线", "蓝色0.75磅单实线",
             "浅绿色底纹"},
            none);
        // An empty last list: the chart type, the data labels and the target range are all worded
        // in the first one.
        add("第15套", 40, {"A1:C1", "“年产量”", "“所占比例”", "“分离型圆环图”", "百分比", "A8:E18"}, none);
        // PowerPoint 2010 offers the layout under its later name.
        add("第15套", 41,
            {"“垂直排列文本”", "“百叶窗”", "第一张幻灯片的标题", "“心如止水”", "“线性”", "“线性向右”（垂直底纹）",
             "“缩放”"},
            {"“标题和竖排文字”", "“线性向右”（垂直底纹）"});
        // Date() is the Access function for the current system date, which is what the stem asks
        // for as a default. The folder is where the steps browse for the set's material.
        add("第15套", 42,
            {"samp1.accdb", "“员工表”和“部门表”", "“职工表”", "“000019.bmp”", "“samp.accdb”", "删除查询",
             "系统当前日期"},
            {"C:\\Norvane\\素材\\模拟考试\\第15套", "Date()", "仅定义"});
        // This save type writes the page as a single HTML file without a folder of pictures beside
        // it. The next task attaches the file by the same name, so the name must be changed in
        // both rows or in neither.
        add("第15套", 43, {"收藏夹", "“股票网站.htm”"}, {"网页，仅 HTML"});
        add("第15套", 44, {"好友", "“股票网站.htm”作为附件"}, {"附加文件"});

        add("第16套", 37,
            {"SFTNGH\\TTTVVV文件夹中新建一个名为HNWQMW",
             "QWERTU\\QWBNMW文件夹中的JKLM文件夹移动到考生文件夹下ZOOP\\KMMP", "QASU\\VMBN文件夹中的JPPQ文件夹删除",
             "XZA文件夹重命名为QHTA", "PPQ文件夹设置为“隐藏”"},
            none);
        add("第16套", 38,
            {"错词", "三号、空心、黑体、红色、加粗、居中", "波浪下划线", "12磅宋体", "首字下沉2行", "距正文0.2厘米",
             "左右各缩进2字符", "段前间距1.5行", "每栏宽16.5字符"},
            none);
        // ABOVE adds up the numbers over the formula's cell, so it serves a total at the foot of a
        // column, unlike LEFT in the row totals of set 17.
        add("第16套", 39, {"表格标题", "小二号、隶书、加粗、居中", "“小计”"}, {"=SUM(ABOVE)"});
        add("第16套", 40,
            {"A1:F1", "保留小数点后2位", "COUNTIF", "G3", "SUMIF", "G5", "C3:F12", "大于或等于85", "黄色",
             "“簇状圆锥图”", "不显示图例", "背景墙为浅绿色", "A14:F26"},
            {"=SUMIF(", "=COUNTIF("});
        // The shading is expected by name in both lists. verticalShadingIsNotDownward() is the
        // counterpart and makes sure that the opposite direction does not appear beside it.
        add("第16套", 41,
            {"加粗、红色", "红色255、绿色0、蓝色0", "“缩放”", "移为第二张", "“红日西斜”", "“线性”",
             "“线性向右”（垂直底纹）", "“切出”"},
            {"“线性向右”（垂直底纹）"});
        // The two conditions treat their limits differently: ">=0" lets a mark of 0 in, as a
        // non-negative number must, while "<60" leaves out exactly 60, as "below 60" must.
        add("第16套", 42,
            {"samp1.accdb", "“tGrade”和“tStudent”", "“tCourse.xlsx”", "“课程编号”", "必填", "非负数", "低于60分",
             "“凹陷”", "“宋体”", "字号为11"},
            {"C:\\Norvane\\素材\\模拟考试\\第16套", ">=0", "<60"});
        // The picture saved here is the attachment of the mail task in the next row, so both rows
        // have to name the same file.
        add("第16套", 43, {"“changcheng.gif”"}, {"图片另存为"});
        add("第16套", 44, {"“changcheng.gif”作为附件"}, {"附加文件"});

        add("第17套", 37,
            {"建立一个名为TUMA的文件夹", "WQPP文件夹中的GRTE文件夹复制到考生文件夹下ZOOP\\KMMP",
             "BQAS\\VMBN文件夹中的JPPQ文件夹移动到考生文件夹下EUPA\\XSFT", "QMCH文件夹更名为GHRP",
             "BQAS\\VMBN文件夹中建立一个名为KLM.TXT的文本文件"},
            none);
        add("第17套", 38,
            {"小三号、华文楷体、红色、加粗、居中", "黄色阴影边框", "段后间距1.5行", "小四号宋体",
             "小四号Bookman Old Style", "左右各缩进3字符", "首行缩进2字符", "1.5倍行距", "合并为一段", "栏宽为16字符"},
            none);
        add("第17套", 39, {"5行4列", "水平居中", "列宽为2厘米", "“合计”", "“一车间”", "降序"}, {"=SUM(LEFT)"});
        // Division and multiplication run from left to right, so the result is a percentage as a
        // plain number: with 50 in B2 and 20 in C2 it is 20/50*100 = 40, with no percent format
        // needed.
        add("第17套", 40, {"A1:D4", "保留小数点后两位", "“簇状圆柱图”", "横坐标轴标题", "纵坐标轴标题", "A6:F16"},
            {"=C2/B2*100"});
        add("第17套", 41,
            {"最后一张幻灯片移为第一张", "宋体、加粗、倾斜、44磅", "“垂直排列标题与文本”", "“跋涉”", "“涟漪”",
             "“飞入”、“自右侧”"},
            none);
        // Month() returns the month as a number from 1 to 12, so the condition holds for September
        // of any year and needs no date range.
        add("第17套", 42,
            {"samp1.accdb", "“tStud”", "“tScore.xlsx”", "“photo.bmp”", "字段大小为5", "“成绩编号”", "“男”", "查阅列表",
             "“长日期”", "9月", "“蓝色”", "“白色”", "字号为11"},
            {"C:\\Norvane\\素材\\模拟考试\\第17套", "Month([入校时间])=9"});
        add("第17套", 43, {"“公司简介”", "“gsjj”"}, {"文本文件(*.txt)"});
        // The stem lists the copy field like the others, though nobody is to be entered there. The
        // last entry therefore asks for the words that the box stays empty.
        add("第17套", 44, {"【收件人】", "【抄送】", "【主题】", "【内容】", "水管漏水"}, {"“抄送”框保持空白"});

        add("第18套", 37,
            {"“详细信息”", "“大图标”", "SFTN文件夹中新建一个名为ERTU",
             "VBRP文件夹中的GRTE文件夹复制到考生文件夹下ERAQ\\KMMP", "TWQZ文件夹设置为“隐藏”"},
            none);
        // Word keeps separate fonts for Chinese and Latin characters in the same text, so each of
        // the two settings has its own entry. The same holds for the body text further on in the
        // list.
        add("第18套", 38,
            {"中文设置为黑体", "西文设置为Arial", "小二号、红色、空心、加粗、居中", "黄色底纹", "段后间距1.5行",
             "五号华文仿宋", "五号Arial", "左右各缩进3字符", "多倍行距1.4", "首字下沉2行", "距正文0.1厘米", "编号"},
            none);
        // The product is taken row by row with cell names, since LEFT can only collect cells and
        // not multiply one by another. In row 2, a price of 3 in B2 and a quantity of 4 in C2 give
        // 12.
        add("第18套", 39,
            {"五号、宋体、加粗、居中", "后5行", "2.2厘米", "表格居中", "第1行和第1列", "中部右对齐", "单价×数量",
             "“单价”", "降序"},
            {"=B2*C2"});
        add("第18套", 40, {"A1:D4", "“三维簇状柱形图”", "A6:E16", "Sheet1"}, none);
        add("第18套", 41,
            {"第一张幻灯片", "“垂直排列标题与文本”", "“飞入”、“自右侧”", "“仅标题”", "54磅、加粗", "“波形”", "“棋盘”"},
            none);
        add("第18套", 42,
            {"“samp0.accdb”和“samp1.accdb”", "“tEmp”和“tSalary”", "“tTest”", "字段大小设置为8", "显示宽度设置为20",
             "“聘用时间”字段名改为“聘用日期”", "隐藏", "“简历”", "一对多", "“tTemp”"},
            {"C:\\Norvane\\素材\\模拟考试\\第18套", "链接表"});
        add("第18套", 43, {"收藏夹", "“彩票.htm”"}, {"Ctrl+D"});
        add("第18套", 44, {"“彩票.htm”作为附件"}, {"附加文件"});

        add("第19套", 37,
            {"“小图标”", "WQMW文件夹中的REEP文件夹删除", "SRTU文件夹中的HTFS文件夹复制到考生文件夹下ERAQ\\KMMP",
             "WQMW文件夹中的FFVQ文件夹移动到考生文件夹下SERTU\\FOSA", "XSDF文件夹更名为GGHL"},
            none);
        add("第19套", 38,
            {"错词", "四号、红色、黑体", "居中", "加宽2磅", "五号华文仿宋", "五号Arial", "左右各缩进3字符",
             "段前间距1行", "首字下沉2行", "距正文0.1厘米", "编号"},
            none);
        add("第19套", 39,
            {"平均分", "五号宋体、水平居中", "列宽为3厘米", "表格居中", "蓝色1.5磅双实线", "蓝色0.75磅单实线",
             "红色底纹"},
            {"=AVERAGE(ABOVE)"});
        add("第19套", 40, {"A1:C1", "“日产量”", "“总计”", "保留小数点后两位", "“簇状柱形图”", "“列”", "A7:D18"}, none);
        add("第19套", 41, {"“标题幻灯片”", "宋体、60磅", "华文楷体、36磅", "“旋转”", "“螺旋飞入”"}, none);
        // Date()+1 adds one day to the current date, so on the 5th it yields the 6th. The age rule
        // includes both ends: 22 and 40 pass, 21 and 41 do not, unlike the strict bounds in set
        // 14.
        add("第19套", 42,
            {"“tDoctor”、“tOffice”、“tPatient”和“tSubscribe”", "“tNurse”", "主键", "必填", "后一天", "22岁至40岁",
             "显示格式"},
            {"Date()+1", ">=22 And <=40", "整型", "日期/时间"});
        add("第19套", 43, {"“精彩图片”", "“NBA.jpg”"}, {"图片另存为"});
        add("第19套", 44, {"抄送给分管教学的副校长", "【收件人】", "【抄送】", "【主题】", "【内容】"}, {"抄送"});

        add("第20套", 37,
            {"WQMW\\REEP文件夹中的ARSF文件夹删除", "SRTU文件夹中的HTFS文件夹更名为FFTQ",
             "WERTU文件夹中的KMMP文件夹移动到考生文件夹下WQMW\\REEP", "VTUS文件夹设置为“隐藏”",
             "WERTU文件夹中为XSDF文件夹建立快捷方式"},
            {"创建快捷方式"});
        // The stem describes the page number by its place on the right, while Word offers it as a
        // gallery entry, so each wording is listed on its own side.
        add("第20套", 38,
            {"小二号、红色、阴影、黑体、居中", "单下划线", "蓝色底纹", "第二段移至第一段之前", "合并为一段",
             "小四号宋体", "左右各缩进2字符", "悬挂缩进2字符", "2倍行距", "16开（18.4×26厘米）",
             "左、右页边距各为3厘米", "右侧插入页码", "起始页码为3"},
            {"普通数字3"});
        add("第20套", 39,
            {"脚注", "后5行", "表格居中", "降序", "2.5厘米", "蓝色0.75磅单实线", "小五号宋体", "中部两端对齐",
             "中部右对齐"},
            {"插入脚注"});
        // The stock chart plots the time against the three prices.
        add("第20套", 40, {"A1:E7", "（B1:E7）的数据建立“盘高-盘低-收盘图”", "A9:F19", "Sheet1"}, {"股价图", "B1:E7"});
        add("第20套", 41, {"第三张幻灯片", "“标题和竖排文字”", "移为第二张", "“弹跳”", "“百叶窗”", "“再生纸”纹理"},
            none);
        add("第20套", 42,
            {"samp1.accdb", "“员工表”和“部门表”", "“fEmp”", "下拉列表", "“小”字改为“晓”字", "男职工的前四列",
             "“Test.txt”", "逗号", "记录源"},
            {"“逗号”", "查阅向导"});
        add("第20套", 43, {"搜索引擎", "“putao.html”"}, {"网页，仅 HTML"});
        add("第20套", 44, {"收件人：", "抄送：", "主题：", "内容："}, {"抄送"});
    }
    // The helper takes no arguments and works on the current data row, which holds the columns
    // that values_data() set up. Nothing follows the call, so no check for an earlier failure is
    // needed.
    void values() { verifyValues(); }

    // A vertical shading runs left to right ("线性向右"); "线性向下" gives a
    // horizontal one, which these two tasks do not ask for.
    void verticalShadingIsNotDownward()
    {
        // Both sets are checked in one run without a data table. The first failure ends the
        // function, and the key is passed as the message to tell which of the two it was.
        for (const char* key : {"第15套", "第16套"}) {
            const mockexam::Task* t = mockexam::findTask(QString::fromUtf8(key), 41);
            QVERIFY(t);
            QVERIFY2(!t->stem.contains(QStringLiteral("线性向下")), key);
            QVERIFY2(!t->steps.contains(QStringLiteral("线性向下")), key);
        }
    }

    // The stem asks for an exported file in the candidate folder; the steps
    // that export it must save it there, not among the set's material.
    void exportsLandInCandidateFolder_data()
    {
        // One row per set whose database task exports something, with the name the exported file
        // must have. The name is needed to pick the exporting step out of the others.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("14") << "第14套" << "Test.txt";
        QTest::newRow("15") << "第15套" << "samp.accdb";
        QTest::newRow("20") << "第20套" << "Test.txt";
        // clang-format on
    }
    void exportsLandInCandidateFolder()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        const Task* t = findTask(key, 42);
        QVERIFY(t);
        // Makes sure the premise of the test holds: only if the stem asks for the candidate folder
        // is it right to demand it of the steps.
        QVERIFY(t->stem.contains(QStringLiteral("考生文件夹")));
        int exports = 0;
        for (const QString& p : linesOf(t->steps)) {
            // A paragraph counts only if it both speaks of exporting and names the file. One that
            // merely opens the database or mentions an export elsewhere is passed over.
            if (!p.contains(QStringLiteral("导出")) || !p.contains(file))
                continue;
            ++exports;
            // The comparison is case sensitive, so the drive letter must be written small, as in
            // the steps. The folder has to stand in the same paragraph as the export: naming it in
            // a neighbouring step does not satisfy the check.
            QVERIFY2(p.contains(QStringLiteral("c:\\wexam\\15010001")), qPrintable(p));
            QVERIFY2(!p.contains(QStringLiteral("素材")), qPrintable(p));
        }
        // Without the count the test would pass when no paragraph matched, for instance after the
        // steps were reworded, because the loop would then have checked nothing.
        QVERIFY(exports > 0);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. In return, no test here may
// use widgets or other GUI classes.
QTEST_GUILESS_MAIN(TaskSets13To20Test)
#include "test_task_sets_13_20.moc"
