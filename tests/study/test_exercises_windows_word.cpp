/*
 * Checks the exercises of chapters 2 and 3 by loading an exam point into a fresh store and
 * comparing what lands in its columns with expected data. One test covers structure: intro and
 * closing text, the count and numbering of requirements, the line count and layout of each hint,
 * and key words that must appear. The other compares all twelve cells of two exercises word for
 * word. Both get their store from load(). The layout rules sit in the verify helpers, which need
 * the line count checked first because they read lines at fixed positions.
 */
#include "common/content.h"
#include "study/data/exercise_bank.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

namespace {

// Hint lines are separated by CR LF. A hint that has a lone line feed in place of the pair comes
// out one line short after the split and fails the line count.
const QString kBreak = QStringLiteral("\r\n");
// A null QString compares equal to an empty one, so this expected value holds whether a cell is
// null or empty.
const QString kEmpty;
// Intro and closing are compared exactly, so a cell holding one blank, one holding two and an
// empty one are three different expectations.
const QString kBlank = QStringLiteral(" ");
const QString kTwoBlanks = QStringLiteral("  ");

// How the lines of an exercise's hints are laid out.
enum Shape {
    // A one-line hint is a sentence; longer hints are steps "（1）", "（2）", ...
    Steps,
    // Hint 5 gives two methods, each under a lead line of its own.
    TwoMethods,
    // One hint of six steps whose third step goes on over two lines opened by three blanks.
    ContinuedStep,
    // Every line after a hint's first opens with three blanks; hints 4 and 5
    // begin with two blanks and an unnumbered lead line.
    Indented,
};

using Hints = QList<int>;

// Owns the store of one test row and knows which column holds which hint or requirement. The
// unique_ptr makes the struct move-only, and a const Loaded still gives access to a modifiable
// store.
struct Loaded {
    std::unique_ptr<Module1::Store> store = std::make_unique<Module1::Store>();
    // Returns hint k of the exercise at index row. Hint 2 is kept in AnswerKey, between the
    // columns of hints 1 and 3. k must be 1 to 5; a value outside that range falls to the default
    // and reads hint 5.
    QString hint(int row, int k) const
    {
        switch (k) {
        case 1: return store->RequirementHint1()[row].text();
        case 2: return store->AnswerKey()[row].text();
        case 3: return store->RequirementHint3()[row].text();
        case 4: return store->RequirementHint4()[row].text();
        default: return store->RequirementHint5()[row].text();
        }
    }
    // Returns requirement k by stepping k - 1 columns from OptionA, so k = 1 reads OptionA itself
    // and k = 5 reads OptionA + 4. This depends on the five option columns having consecutive
    // enumerator values; reordering them would make the test read other columns.
    QString requirement(int row, int k) const
    {
        return store->column(static_cast<Module1::Column>(static_cast<int>(Module1::Column::OptionA) + k - 1))[row]
            .text();
    }
};

// Builds a new store at each call, so no text from another test row can remain in cells that must
// be empty. Returning the local hands ownership of the store to the caller.
Loaded load(int chapter, int row)
{
    Loaded l;
    study::loadExercises(chapter, row, *l.store);
    return l;
}

// The marker has full-width parentheses, so step(3) is "（3）". A marker typed with ASCII
// parentheses does not match it.
QString step(int n)
{
    return QStringLiteral("（%1）").arg(n);
}

// A lead line: text of its own, neither a step nor indented.
bool isLead(const QString& line)
{
    // The empty test comes first because at(0) needs at least one character.
    return !line.isEmpty() && !line.startsWith(QStringLiteral("（")) && !line.at(0).isSpace();
}

// Requires the line at index j to begin with marker j + 1, so three lines must open with （1）, （2）,
// （3） in that order. A gap or a repeated number fails at the first line that is off. An empty list
// passes, so the number of lines has to be checked elsewhere.
void verifyNumbered(const QStringList& lines, const QString& what)
{
    for (int j = 0; j < lines.size(); ++j)
        QVERIFY2(lines.at(j).startsWith(step(j + 1)), qPrintable(what + QStringLiteral(" line %1").arg(j + 1)));
}

// A single line must be unnumbered, so a lone （1） is an error; two or more lines must be numbered
// from 1.
void verifySteps(const QStringList& lines, const QString& what)
{
    if (lines.size() == 1)
        QVERIFY2(isLead(lines.first()), qPrintable(what));
    else
        verifyNumbered(lines, what);
}

// Applies the layout rule of one exercise to its hint k. A failing QVERIFY2 returns only from the
// function it stands in, so a failure here does not end the test by itself; exercises() asks for
// it afterwards. Some branches read fixed indices and would go out of bounds if the caller had not
// compared the line count first.
void verifyShape(Shape shape, int k, const QStringList& lines, const QString& what)
{
    switch (shape) {
    case Steps: verifySteps(lines, what); return;
    case TwoMethods:
        if (k != 5)
            return verifySteps(lines, what);
        // Hint 5 has five lines here: lead, （1）, lead, （1）, （2）. Numbering starts again after the
        // second lead line, so the two methods are checked separately.
        QVERIFY2(isLead(lines.at(0)) && isLead(lines.at(2)), qPrintable(what));
        // verifyNumbered is called directly because the first method has a single step, which
        // verifySteps would require to be unnumbered.
        verifyNumbered(lines.mid(1, 1), what + QStringLiteral(" method 1"));
        verifyNumbered(lines.mid(3), what + QStringLiteral(" method 2"));
        return;
    case ContinuedStep: {
        // Of the eight lines, indices 3 and 4 continue step 3. Leaving them out gives six lines
        // that must run from （1） to （6）, with index 5 counting as step 4.
        const QStringList numbered{lines.at(0), lines.at(1), lines.at(2), lines.at(5), lines.at(6), lines.at(7)};
        verifySteps(numbered, what);
        for (int j : {3, 4}) {
            // The indent is exactly three blanks, so index 3 must hold something else. Reading it
            // stays in bounds because the caller has already rejected lines made only of blanks: a
            // line that opens with three blanks has a fourth character.
            QVERIFY2(lines.at(j).startsWith(QStringLiteral("   ")) && !lines.at(j).at(3).isSpace(),
                     qPrintable(what + QStringLiteral(" continuation")));
            // A marker after the blanks would make this line a step of its own, which the six
            // numbered lines do not account for.
            QVERIFY(!lines.at(j).trimmed().startsWith(QStringLiteral("（")));
        }
        return;
    }
    case Indented: {
        // Hints 4 and 5 open with an unnumbered line, which moves the step numbers by one against
        // the line index.
        const bool lead = k >= 4;
        // isLead looks at the text after two blanks and refuses a further blank, so this indent is
        // exactly two.
        if (lead)
            QVERIFY2(lines.at(0).startsWith(kTwoBlanks) && isLead(lines.at(0).mid(2)), qPrintable(what));
        else
            QVERIFY2(lines.at(0).startsWith(step(1)), qPrintable(what));
        for (int j = 1; j < lines.size(); ++j) {
            const QString& line = lines.at(j);
            QVERIFY2(line.startsWith(QStringLiteral("   ")) && !line.at(3).isSpace(), qPrintable(what));
            // With a lead line, index 1 is step 1, so a hint of five lines holds the lead and
            // steps 1 to 4. Without one, step 1 is at index 0 and index 1 must be step 2.
            QVERIFY2(line.mid(3).startsWith(step(lead ? j : j + 1)),
                     qPrintable(what + QStringLiteral(" line %1").arg(j + 1)));
        }
        return;
    }
    }
}

} // namespace

// Qt Test calls each test function once per row of the function that has the same name with _data
// added. The first pair checks layout and key words over many exercises; the second pins the exact
// wording of two of them.
class TestExercisesWindowsWord : public QObject {
    Q_OBJECT
private slots:
    void exercises_data();
    void exercises();
    void givenInFull_data();
    void givenInFull();
};

// Adds one row per exercise. chapter and row select what is loaded, and exercise is the index
// inside the loaded store, so row 3 of chapter 2 is loaded three times, for exercises 1, 2 and 3.
// A new row needs as many non-zero entries in hintLines, from the front, as it has requirements.
void TestExercisesWindowsWord::exercises_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("intro");
    QTest::addColumn<int>("requirements");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<Hints>("hintLines"); // lines of hints 1..5, 0 for an empty hint
    // Shape travels as an int and is cast back in exercises(), so the enum needs no meta-type
    // declaration.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("closing");
    // Texts the exercise must name: in its requirement lines, or "k|text" in hint k.
    QTest::addColumn<QStringList>("names");

    QTest::newRow("Windows 7 basics") << 2 << 0 << 1 << kEmpty << 5 << true << Hints{3, 1, 1, 2, 1} << int(Steps)
                                      << kEmpty << QStringList{QStringLiteral("回收站"), QStringLiteral("1280X768")};
    QTest::newRow("Windows 7 windows") << 2 << 1 << 1 << kEmpty << 5 << true << Hints{2, 2, 2, 1, 1} << int(Steps)
                                       << kEmpty
                                       << QStringList{QStringLiteral("记事本"), QStringLiteral("写字板"),
                                                      QStringLiteral("最大化"), QStringLiteral("层叠")};
    QTest::newRow("Windows 7 personalising")
        << 2 << 2 << 1 << kEmpty << 5 << true << Hints{2, 1, 2, 2, 2} << int(Steps) << kEmpty
        << QStringList{QStringLiteral("网络"), QStringLiteral("画图"), QStringLiteral("项目类型"),
                       QStringLiteral("显示为链接"), QStringLiteral("从不合并")};
    // The one row with two methods. The 5 for hint 5 is made of two lead lines, one step for the
    // first method and two for the second. Hints 1 to 4 follow the Steps rule.
    QTest::newRow("Windows 7 files 1") << 2 << 3 << 1 << kEmpty << 5 << true << Hints{4, 3, 4, 4, 5} << int(TwoMethods)
                                       << kEmpty
                                       << QStringList{QStringLiteral("1.请在D盘上建立文件夹MERVO."),
                                                      QStringLiteral("“练习一”"),
                                                      QStringLiteral("“练习二”"),
                                                      QStringLiteral("“学电脑”"),
                                                      QStringLiteral("“学操作”"),
                                                      QStringLiteral("只读"),
                                                      QStringLiteral("隐藏"),
                                                      QStringLiteral("资源管理器")};
    QTest::newRow("Windows 7 files 2") << 2 << 3 << 2 << kEmpty << 5 << true << Hints{4, 6, 1, 2, 4} << int(Steps)
                                       << kEmpty
                                       << QStringList{QStringLiteral("考生文件夹"), QStringLiteral("MERVO"),
                                                      QStringLiteral("“WJJ1”"),     QStringLiteral("“WJJ2”"),
                                                      QStringLiteral("搜索"),       QStringLiteral("快捷方式"),
                                                      QStringLiteral("回收站")};
    QTest::newRow("Windows 7 files 3")
        << 2 << 3 << 3 << kEmpty << 5 << true << Hints{3, 2, 1, 2, 3} << int(Steps) << kEmpty
        << QStringList{QStringLiteral("“WJJ2”"),   QStringLiteral("“电脑学习”"), QStringLiteral("“我要学电脑.txt”"),
                       QStringLiteral("详细信息"), QStringLiteral("只读"),       QStringLiteral("快捷方式")};
    // With four requirements the fifth count is 0, and both the fifth requirement and the fifth
    // hint must be empty.
    QTest::newRow("Windows 7 control panel")
        << 2 << 4 << 1 << kEmpty << 4 << true << Hints{2, 4, 2, 2, 0} << int(Steps) << kEmpty
        << QStringList{QStringLiteral("大图标"), QStringLiteral("标准用户"), QStringLiteral("磁盘清理"),
                       QStringLiteral("碎片整理")};

    // The intro cell holds a single blank, which is not the same as the empty intro of the rows
    // above.
    QTest::newRow("Word basics") << 3 << 0 << 1 << kBlank << 5 << true << Hints{1, 2, 3, 1, 1} << int(Steps) << kEmpty
                                 << QStringList{QStringLiteral("开始"),           QStringLiteral("“打开”"),
                                                QStringLiteral("快速访问工具栏"), QStringLiteral("大纲视图"),
                                                QStringLiteral("标尺"),           QStringLiteral("退出")};
    QTest::newRow("Word editing 1") << 3 << 1 << 1 << kBlank << 5 << true << Hints{1, 1, 2, 2, 5} << int(Steps)
                                    << kEmpty
                                    << QStringList{QStringLiteral("学电脑要注重上机实践！"), QStringLiteral("“学电脑”"),
                                                   QStringLiteral("MERVO"), QStringLiteral("最近所用文件"),
                                                   QStringLiteral("2分钟")};
    QTest::newRow("Word editing 2") << 3 << 1 << 2
                                    << QStringLiteral("请打开考生文件夹中的“练习一”，然后按下列要求对原文进行编辑：")
                                    << 5 << true << Hints{2, 4, 3, 2, 5} << int(Steps) << kEmpty
                                    << QStringList{QStringLiteral("XXXX年XX月XX日"), QStringLiteral("第三段"),
                                                   QStringLiteral("“WORD”"), QStringLiteral("“Word”"),
                                                   QStringLiteral("华文楷体"), QStringLiteral("小四号"),
                                                   // "Word" is Latin text: the Western font must change too.
                                                   QStringLiteral("3|“西文字体”"), QStringLiteral("“中文WORD软件简介”"),
                                                   QStringLiteral("黑体"), QStringLiteral("小三号"),
                                                   QStringLiteral("第三行")};
    // The closing text is a sentence that begins with two blanks, and the comparison includes
    // them.
    QTest::newRow("Word editing 3") << 3 << 1 << 3 << kEmpty << 5 << true << Hints{2, 2, 2, 4, 4} << int(Steps)
                                    << QStringLiteral(
                                           "  按上述要求操作完毕，以“表格制作”为名保存该文档到D盘中的文件夹MERVO中。")
                                    << QStringList{QStringLiteral("5行4列"), QStringLiteral("第4行"),
                                                   QStringLiteral("1厘米"),  QStringLiteral("2厘米"),
                                                   QStringLiteral("2行3列"), QStringLiteral("合并")};
    QTest::newRow("Word editing 4") << 3 << 1 << 4 << kEmpty << 2 << true << Hints{5, 2, 0, 0, 0} << int(Steps)
                                    << kEmpty
                                    << QStringList{QStringLiteral(
                                                       "1.请启动WORD、打开样张、在文档中制作与样张一样的国旗"),
                                                   QStringLiteral("2.请将各个图形组合为一个整体图形对象")};
    // The only requirement carries no number, so numbered is false. The test then insists that the
    // line starts neither with a digit nor with （.
    QTest::newRow("Word editing 5") << 3 << 1 << 5 << kEmpty << 1 << false << Hints{6, 0, 0, 0, 0} << int(Steps)
                                    << kEmpty
                                    << QStringList{
                                           QStringLiteral("请启动WORD、打开样张、在文档中制作与样张一样的组织结构图")};
    QTest::newRow("Word layout 1") << 3 << 2 << 1
                                   << QStringLiteral("请打开考生文件夹中的“练习二”，然后按下列要求对原文进行编辑：")
                                   << 5 << true << Hints{2, 3, 3, 2, 2} << int(Steps) << kTwoBlanks
                                   << QStringList{QStringLiteral("隶书"),        QStringLiteral("小四号"),
                                                  QStringLiteral("首字下沉2行"), QStringLiteral("阴影"),
                                                  QStringLiteral("双线"),        QStringLiteral("1.5磅"),
                                                  QStringLiteral("2字符"),       QStringLiteral("1.5倍行距"),
                                                  QStringLiteral("项目符号"),    QStringLiteral("“信纸”")};
    // A name can be demanded in several places: 赵文静 must occur in hint 3 and again in hint 1. For
    // these entries an occurrence in a requirement line does not count.
    QTest::newRow("Word layout 2") << 3 << 2 << 2 << kEmpty << 5 << true << Hints{5, 5, 3, 6, 1} << int(Steps) << kEmpty
                                   << QStringList{QStringLiteral("样张"),       QStringLiteral("宋体"),
                                                  QStringLiteral("蓝色"),       QStringLiteral("总分"),
                                                  QStringLiteral("平均分"),     QStringLiteral("两位小数"),
                                                  QStringLiteral("“语文”"),     QStringLiteral("“政经”"),
                                                  QStringLiteral("“学生成绩”"), QStringLiteral("MERVO"),
                                                  QStringLiteral("3|赵文静"),   QStringLiteral("3|吴俊杰"),
                                                  QStringLiteral("1|赵文静")};
    QTest::newRow("Word layout 3") << 3 << 2 << 3 << kEmpty << 4 << true << Hints{6, 5, 3, 1, 0} << int(Steps)
                                   << kTwoBlanks
                                   << QStringList{QStringLiteral("样张"),        QStringLiteral("黑体"),
                                                  QStringLiteral("小三号"),      QStringLiteral("绿色"),
                                                  QStringLiteral("红色"),        QStringLiteral("外边框"),
                                                  QStringLiteral("1.5磅的双线"), QStringLiteral("0.5磅的单实线")};
    // The doubled backslashes are C++ escapes; the hint must contain single ones.
    QTest::newRow("Word layout 4") << 3 << 2 << 4 << QStringLiteral("请先打开考生文件夹中的“练习四”、然后再打开样张。")
                                   << 3 << true << Hints{5, 3, 3, 0, 0} << int(Steps) << kEmpty
                                   << QStringList{QStringLiteral("文本框"),
                                                  QStringLiteral("左上角"),
                                                  QStringLiteral("右下角"),
                                                  QStringLiteral("艺术字"),
                                                  QStringLiteral("衬于文字下方"),
                                                  QStringLiteral("2|“p1.jpg”"),
                                                  QStringLiteral("2|“C:\\Norvane\\素材\\考点练习\\WORD”")};
    QTest::newRow("Word layout 5") << 3 << 2 << 5
                                   << QStringLiteral("请打开考生文件夹中的“练习五”、然后按下列要求进行编辑：") << 5
                                   << true << Hints{2, 2, 5, 2, 2} << int(Steps) << kEmpty
                                   << QStringList{QStringLiteral("华文细黑"),
                                                  QStringLiteral("加粗"),
                                                  QStringLiteral("二号"),
                                                  QStringLiteral("居中"),
                                                  QStringLiteral("格式刷"),
                                                  QStringLiteral("页眉"),
                                                  QStringLiteral("“第几页，共几页”"),
                                                  QStringLiteral("分节符"),
                                                  QStringLiteral("“信纸”")};
    // The list of names is empty, so the last loop of exercises() has nothing to do. The wording
    // of this exercise is compared in givenInFull().
    QTest::newRow("Word printing") << 3 << 3 << 1
                                   << QStringLiteral("请打开考生文件夹中的“练习三”，然后按下列要求进行编辑：") << 5
                                   << true << Hints{2, 3, 5, 2, 1} << int(Steps) << kTwoBlanks << QStringList{};
    // Hint 1 has eight lines, six steps and the two lines that continue step 3. verifyShape reads
    // up to index 7 for this shape, so a change of this count needs new indices there.
    QTest::newRow("Word advanced 1")
        << 3 << 4 << 1 << QStringLiteral("请打开考生文件夹中的“奖学金名单.xlsx”和“奖学金奖状.docx”两个文件：") << 1
        << false << Hints{8, 0, 0, 0, 0} << int(ContinuedStep) << kEmpty
        << QStringList{QStringLiteral("将“奖学金名单.xlsx”内“获奖名单”工作表中的记录按照指定的模板制作成奖状。"),
                       QStringLiteral("1|“C:\\Norvane\\素材\\考点练习\\WORD”")};
    QTest::newRow("Word advanced 2") << 3 << 4 << 2
                                     << QStringLiteral("打开考生文件夹中的“练习六”，然后按下列要求对原文进行编辑：")
                                     << 5 << true << Hints{2, 4, 3, 4, 2} << int(Steps) << kBlank
                                     << QStringList{QStringLiteral("脚注"),     QStringLiteral("页面底端"),
                                                    QStringLiteral("题注"),     QStringLiteral("第一页"),
                                                    QStringLiteral("目录"),     QStringLiteral("3级标题"),
                                                    QStringLiteral("导航窗格"), QStringLiteral("关键字"),
                                                    QStringLiteral("阴影")};
    // Under this layout the same count means different things: the 4 lines of hint 1 are steps 1
    // to 4, while the 4 lines of hint 5 are a lead line and steps 1 to 3.
    QTest::newRow("Word advanced 3")
        << 3 << 4 << 3
        << QStringLiteral("打开考生文件夹中的“练习七”，开启文档的修订功能，然后按下列要求对原文进行编辑：") << 5 << true
        << Hints{4, 2, 4, 5, 4} << int(Indented) << kTwoBlanks
        << QStringList{QStringLiteral("“简介”"),   QStringLiteral("“唱标报告”"), QStringLiteral("“唱标书”"),
                       QStringLiteral("红色"),     QStringLiteral("粉红色"),     QStringLiteral("最终状态"),
                       QStringLiteral("原始状态"), QStringLiteral("接受")};
}

// Compares one exercise with its data row. The macros leave the function at the first failure, so
// later checks can rely on earlier ones: the length check keeps at(2) in bounds, and the line
// count does the same for the indices in verifyShape.
void TestExercisesWindowsWord::exercises()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    QFETCH(int, exercise);
    QFETCH(QString, intro);
    QFETCH(int, requirements);
    QFETCH(bool, numbered);
    QFETCH(Hints, hintLines);
    QFETCH(int, shape);
    QFETCH(QString, closing);
    QFETCH(QStringList, names);

    const Loaded l = load(chapter, row);
    // The first exercise sits at index 1, so the exercise number serves as the index without
    // subtracting 1.
    const int i = exercise;
    QCOMPARE(l.store->QuestionStem()[i].text(), intro);
    QCOMPARE(l.store->AnalysisText()[i].text(), closing);

    // Requirement lines fill OptionA upwards, each with its own number.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d"));
    // Collects the requirement lines, so a plain name may occur in whichever of them. It has to be
    // filled before the loop over names.
    QString named;
    // All five columns are visited, not just the filled ones, to catch text in a column that
    // should be empty.
    for (int k = 1; k <= 5; ++k) {
        const QString line = l.requirement(i, k);
        const QString what = QStringLiteral("requirement %1").arg(k);
        if (k > requirements) {
            QVERIFY2(line.isEmpty(), qPrintable(what));
            continue;
        }
        // A requirement is one line of more than 3 characters, with no blank at either end and no
        // line break.
        QVERIFY2(line.size() > 3 && line.trimmed() == line && !line.contains(kBreak), qPrintable(what));
        // k has one digit, so index 2 is the first character after the number and its dot: "3.请"
        // passes and "3. 请" does not.
        if (numbered)
            QVERIFY2(line.startsWith(QStringLiteral("%1.").arg(k)) && !line.at(2).isSpace(), qPrintable(line));
        else
            QVERIFY2(!leadingNumber.match(line).hasMatch() && !line.startsWith(QStringLiteral("（")), qPrintable(line));
        named += line;
    }

    // One hint per requirement line, with the listed number of lines.
    for (int k = 1; k <= 5; ++k) {
        const QString hint = l.hint(i, k);
        const QString what = QStringLiteral("hint %1").arg(k);
        const int expectedLines = hintLines.at(k - 1);
        // Tests the data row against itself. With 4 requirements the first four counts must be
        // non-zero and the fifth must be 0; a hint expected without its requirement, or the
        // reverse, fails here.
        QCOMPARE(expectedLines == 0, k > requirements);
        if (expectedLines == 0) {
            QVERIFY2(hint.isEmpty(), qPrintable(what));
            continue;
        }
        const QStringList lines = hint.split(kBreak);
        QCOMPARE(lines.size(), expectedLines);
        // Splitting an empty hint yields one empty line, so a missing one-line hint would pass the
        // count above. This loop catches it.
        for (const QString& line : lines)
            QVERIFY2(!line.trimmed().isEmpty() && !line.endsWith(QLatin1Char(' ')), qPrintable(what));
        verifyShape(static_cast<Shape>(shape), k, lines, what);
        // A failed check inside a helper has only left that helper, so the test must stop itself
        // before it goes on to the next hint.
        if (QTest::currentTestFailed())
            return;
    }

    for (const QString& name : names) {
        // "3|赵文静" has its bar at index 1: left(1) gives hint 3 and mid(2) the text to find there.
        // The first bar is taken as the separator, so a plain name cannot contain one.
        const int bar = name.indexOf(QLatin1Char('|'));
        if (bar < 0)
            QVERIFY2(named.contains(name), qPrintable(name));
        else
            QVERIFY2(l.hint(i, name.left(bar).toInt()).contains(name.mid(bar + 1)), qPrintable(name));
    }
}

// Each row lists its cells in the order in which givenInFull() collects them, so a change of order
// in one place needs the same change in the other.
void TestExercisesWindowsWord::givenInFull_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    // The twelve cells of row 1: intro, requirements 1..5, closing, hints 1..5.
    QTest::addColumn<QStringList>("cells");

    // Adjacent string literals join into one, so only a comma ends a cell. A "\r\n" at the end of
    // a piece is the line break inside that hint.
    QTest::newRow("Windows 7, operating system basics")
        << 2 << 0
        << QStringList{
               QString(),
               QStringLiteral("1.将桌面背景设置为一张图片。"),
               QStringLiteral("2.从桌面图标打开“回收站”窗口。"),
               QStringLiteral("3.打开“开始菜单”查看电脑中的所列菜单情况。"),
               QStringLiteral("4.请将电脑分辨率调整为1280X768。"),
               QStringLiteral("5.请将任务栏拖放到桌面左边。"),
               QString(),
               QStringLiteral("（1）在桌面空白处点击鼠标右键，选择“个性化”选项。\r\n"
                              "（2）在弹出的窗口中选择“桌面背景”，弹出相应窗口中。\r\n"
                              "（3）在弹出的窗口中，单击“浏览”按钮，找到一张图片，最后单击“保存修改”按钮即可。"),
               QStringLiteral("双击桌面“回收站”图标即可打开“回收站”窗口。"),
               QStringLiteral("按下快捷键组合Ctrl+Esc，即可弹出开始菜单，并可查看电脑中的所列菜单情况。"),
               QStringLiteral("（1）在电脑桌面按右键，单击“屏幕分辨率”命令，调整分辨率的大小为：1280X768。\r\n"
                              "（2）单击“应用”按钮，再单击“确定”按钮。"),
               QStringLiteral("鼠标指向任务栏空白处，按下鼠标左键，将其拖动到桌面左边即可。"),
           };
    // The closing cell holds two blanks here, while the Windows row expects an empty one.
    QTest::newRow("Word, printing")
        << 3 << 3
        << QStringList{
               QStringLiteral("请打开考生文件夹中的“练习三”，然后按下列要求进行编辑："),
               QStringLiteral(
                   "1.将文章页面设置为：自定义大小（宽度18厘米、高度12厘米）、横向；页边距为：上下为2.5厘米、左右为2厘米。"),
               QStringLiteral("2.请将全文分为两栏、栏宽相等、中间加上分隔线。"),
               QStringLiteral("3.请给文章加上页眉：“WORD的使用”，页脚：“日期：2002.6.5”。"),
               QStringLiteral("4.请将打印设置为：只打印第一页、打印份数为3份。"),
               QStringLiteral("5.请利用预览窗口预览文章。"),
               QStringLiteral("  "),
               QStringLiteral(
                   "（1）单击“页面布局”选项卡“页面设置”组的右下角的“页面设置”对话框启动器按钮，打开“页面设置”对话框。\r\n"
                   "（2）在〈页边距〉选项卡中设置页边距为：上下为2.5厘米、左右为2厘米，纸张方向为“横向”、在〈纸张〉选项卡中设置纸张大小为：自定义大小（宽度18厘米、高度12厘米），单击“确定”按钮。"),
               QStringLiteral(
                   "（1）在右下角将视图设为页面视图.\r\n"
                   "（2）在“页面布局”选项卡“页面设置”组中，单击“分栏”命令、在弹出的下拉菜单中单击“更多分栏”菜单命令，弹出“分栏”对话框。\r\n"
                   "（3）在“预设”中选中“两栏”，勾选“栏宽相等”复选框和“分隔线”复选框，单击“确定”按钮即可。"),
               QStringLiteral("（1）单击“插入”选项卡“页眉和页脚”组中的“页眉”按钮，打开内置“页眉”版式列表。\r\n"
                              "（2）选择“空白”页眉版式，然后键入：WORD的使用。\r\n"
                              "（3）单击“页眉和页脚”组中的“页脚”按钮，打开内置“页脚”版式列表。\r\n"
                              "（4）选择“空白”页脚版式，然后键入：日期：2002.6.5。\r\n"
                              "（5）最后，在“关闭”命令组中，单击“关闭页眉和页脚”命令即可。"),
               QStringLiteral(
                   "（1）单击“文件”选项卡中的“打印”命令，在打开的“打印”窗口面板中设置打印份数为3。\r\n"
                   "（2）单击“打印所有页”右侧的下拉列表按钮，在打开列表的“文档”选项组中，选定“打印自定义范围”，输入1，设置第一页即可。"),
               QStringLiteral("执行“文件”选项卡中的“打印”命令，在打开的“打印”窗口面板右侧就是打印预览内容。"),
           };
}

void TestExercisesWindowsWord::givenInFull()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const Loaded l = load(chapter, row);
    // The reference is valid as long as l lives, which is to the end of the function.
    Module1::Store& s = *l.store;
    // Hint 2 is again read from AnswerKey. The option columns are read by name, which ties OptionA
    // to OptionE to requirements 1 to 5 without the enumerator arithmetic of
    // Loaded::requirement().
    const QStringList actual{s.QuestionStem()[1].text(),     s.OptionA()[1].text(),
                             s.OptionB()[1].text(),          s.OptionC()[1].text(),
                             s.OptionD()[1].text(),          s.OptionE()[1].text(),
                             s.AnalysisText()[1].text(),     s.RequirementHint1()[1].text(),
                             s.AnswerKey()[1].text(),        s.RequirementHint3()[1].text(),
                             s.RequirementHint4()[1].text(), s.RequirementHint5()[1].text()};
    // Keeps at(c) in bounds: a data row with a cell too few or too many fails here and not in the
    // loop.
    QCOMPARE(actual.size(), cells.size());
    for (int c = 0; c < cells.size(); ++c)
        QCOMPARE(actual.at(c), cells.at(c));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included after the class
// because a Q_OBJECT class defined in a source file needs its generated code compiled with the
// full definition in view.
QTEST_GUILESS_MAIN(TestExercisesWindowsWord)
#include "test_exercises_windows_word.moc"
