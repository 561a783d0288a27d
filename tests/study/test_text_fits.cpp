#include "common/set_keys.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form28_operation_section.h"
#include "roads/openers.h"
#include "shared/form9_analysis.h"
#include "shared/notices.h"
#include "shell/form59_main_menu.h"
#include "shell/form64_old_syllabus.h"
#include "shell/form70_syllabus.h"
#include "study/data/exercise_bank.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"
#include "support/mock_exam_road.h"
#include "support/study_road.h"
#include "written/form11_written_single_choice.h"
#include "written/form13_written_fill_in.h"
#include "written/form23_written_short_answer.h"
#include "written/form60_written_results.h"
#include "written/paper.h"
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtTest>

// Labels show their text in a fixed box: a caption that needs more lines than
// the box holds, or a run that cannot be broken and is wider than the box, is
// cut off. These tests paint every label that shows exercise or exam content
// and look for ink the label would cut away.
namespace {

bool isInk(const QColor& c, const QColor& ground)
{
    return std::max({qAbs(c.red() - ground.red()), qAbs(c.green() - ground.green()), qAbs(c.blue() - ground.blue())}) >=
           40;
}

QRect textArea(const Label* label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// The widest line the caption makes when lines break only where a line may
// break (between words, around CJK characters), and the number of lines.
std::pair<qreal, int> widestLine(const Label* label)
{
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    QString plain = label->text();
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qreal widest = 0;
    int lines = 0;
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textArea(label).width());
            widest = std::max(widest, line.naturalTextWidth());
            ++lines;
        }
        layout.endLayout();
    }
    return {widest, lines};
}

// What the label cuts off of its caption, or an empty text when it shows it whole.
//
// The text is painted once more by a label with a text area of the same size
// and a wide band of room around it: ink that falls in the band is ink the
// label on screen cuts away.
QString cutOff(Label* label)
{
    if (label->text().trimmed().isEmpty())
        return QString();
    const QRect area = textArea(label);
    const auto [widest, lines] = widestLine(label);
    if (widest > area.width())
        return QStringLiteral("a run %1 px wide in %2 px").arg(qRound(widest)).arg(area.width());

    // A twin without border and with a band of room on every side of a text
    // area of the same size: it lays the text out exactly as the label does.
    const int band = (lines + 2) * 2 * QFontInfo(label->font()).pixelSize();
    Label twin(nullptr, label->objectName(), label->text());
    twin.setFont(label->font());
    const QColor ground = label->palette().color(label->backgroundRole());
    QPalette palette = twin.palette();
    palette.setColor(twin.backgroundRole(), ground);
    palette.setColor(twin.foregroundRole(),
                     label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                            label->foregroundRole()));
    twin.setPalette(palette);
    twin.setAutoFillBackground(true);
    twin.setWordWrap(label->wordWrap());
    twin.setAlignment(label->alignment());
    twin.setMargin(label->margin());
    twin.setContentsMargins(band, band, band, band);
    twin.resize(area.width() + 2 * (band + label->margin()), area.height() + 2 * (band + label->margin()));
    if (textArea(&twin).size() != area.size())
        return QStringLiteral("twin laid out in %1 x %2 px").arg(textArea(&twin).width()).arg(textArea(&twin).height());
    const QImage image = twin.grab().toImage();

    const QRect inner = textArea(&twin);
    int above = 0, below = 0, beside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (inner.contains(x, y) || !isInk(image.pixelColor(x, y), ground))
                continue;
            if (y < inner.top())
                ++above;
            else if (y > inner.bottom())
                ++below;
            else
                ++beside;
        }
    if (above + below + beside == 0)
        return QString();
    return QStringLiteral("%1 lines in %2 px; ink cut off: %3 px above, %4 px below, %5 px beside")
        .arg(lines)
        .arg(area.height())
        .arg(above)
        .arg(below)
        .arg(beside);
}

// What a button cuts off of its caption, or an empty text when it shows it
// whole: the caption's width against the room the style leaves for it
// inside the button's edge.
QString cutOff(Button* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int need = button->fontMetrics().horizontalAdvance(button->text());
    if (need <= room)
        return QString();
    return QStringLiteral("%1 px wide in %2 px").arg(need).arg(room);
}

// Every control of kind Control (labels, buttons) that shows a text and is
// on screen in the window, with what it cuts off.
template <typename Control>
QStringList cutOffIn(QWidget* window, const QString& where)
{
    QStringList out;
    for (Control* c : window->findChildren<Control*>())
        if (c->isVisibleTo(window)) {
            const QString why = cutOff(c);
            if (!why.isEmpty())
                out << QStringLiteral("%1 %2 \"%3\": %4").arg(where, c->objectName(), c->text(), why);
        }
    return out;
}

QStringList cutOffLabels(QWidget* window, const QString& where)
{
    return cutOffIn<Label>(window, where);
}

} // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The faces the program sets up at start.
        appearance::installFontFallbacks();
    }

    // Lines close up in a label sized for lines one em apart, but never
    // overlap: what does not fit then is reported, and nothing else is.
    void labelShowsWhatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("width");  // twips
        QTest::addColumn<int>("height"); // twips
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("fits");
        const QString twoLines = QStringLiteral("1.将文章页面设置为：自定义大小（宽度18厘米、高度12厘米）、横向；"
                                                "页边距为：上下为2.5厘米、左右为2厘米。");
        const QString threeLines = twoLines + QStringLiteral("再将全文分为两栏、栏宽相等、中间加上分隔线，"
                                                             "并利用预览窗口预览文章。");
        // A requirement line of the exercise window: one or two lines fit, three do not.
        QTest::newRow("one line") << QStringLiteral("2.请将全文分为两栏、栏宽相等、中间加上分隔线。") << 10.5 << 8535
                                  << 495 << false << true << false << true;
        QTest::newRow("two lines, descenders on the second")
            << QStringLiteral("（1）在Outlook 2010中添加上题申请的云笺邮箱帐户（接收邮件服务器为pop.yunjian.example，"
                              "发送邮件服务器为smtp.yunjian.example）。")
            << 10.5 << 8535 << 495 << false << true << false << true;
        QTest::newRow("two lines") << twoLines << 10.5 << 8535 << 495 << false << true << false << true;
        QTest::newRow("three lines") << threeLines << 10.5 << 8535 << 495 << false << true << false << false;
        // An intro or closing line holds one line only.
        QTest::newRow("two lines in a one-line label")
            << twoLines << 10.5 << 8535 << 375 << false << true << false << false;
        // The exercise window's header: a long exam point takes two centred lines.
        QTest::newRow("centred header") << QStringLiteral("使用Access窗体实现数据处理") << 15.0 << 3495 << 615 << true
                                        << true << false << true;
        QTest::newRow("unbroken run wider than the label") << QStringLiteral("身份证号码“150102198605123018”") << 10.5
                                                           << 1500 << 495 << false << true << false << false;
        QTest::newRow("bordered label") << QStringLiteral("  请按下列要求做题,如果需要提示，请将鼠标移到？处单击：")
                                        << 12.0 << 9495 << 375 << false << false << true << true;
        QTest::newRow("single line wider than the label")
            << twoLines << 10.5 << 8535 << 495 << false << false << false << false;
    }
    void labelShowsWhatFits()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, centred);
        QFETCH(bool, wrap);
        QFETCH(bool, border);
        QFETCH(bool, fits);
        QWidget host;
        host.resize(800, 200);
        Label label(&host, QStringLiteral("Label7"), text);
        appearance::place(&label, 120, 120, width, height);
        appearance::setBackColor(&label, 0xFFFFFF);
        appearance::setForeColor(&label, 0x000000);
        label.setFont(appearance::font(QStringLiteral("宋体"), points));
        label.setWordWrap(wrap);
        label.setBorder(border);
        label.setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        const QString why = cutOff(&label);
        QVERIFY2(why.isEmpty() == fits, qPrintable(why.isEmpty() ? QStringLiteral("nothing cut off") : why));
    }

    // Every exercise of every exam point that uses the label panel: the
    // header, the instruction and the seven exercise labels show their whole
    // text, on every exercise the navigation reaches.
    void exerciseWindowShowsWholeTexts_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercises");
        for (const study::ExamPoint& ep : study::examPointTable())
            if (ep.layout == study::RowLayout::Label)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(ep.chapter).arg(ep.title)))
                    << ep.chapter << ep.row << ep.exercises;
    }
    void exerciseWindowShowsWholeTexts()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercises);
        TestEnv env;
        Form7& f7 = openExercises(chapter, row);
        QStringList cut = cutOffLabels(f7.Frame4, QStringLiteral("header"));
        for (int i = 1; i <= exercises; ++i) {
            if (i > 1)
                click(f7.cmd(1));
            QCOMPARE(Module1::sheet().currentQuestion.number(), i);
            // The closing line of the first 制作工作表 exercise is fixed wording
            // that fills its one-line label (567 of 569 px) only where Latin
            // letters are half an em wide, as the Song faces set them.
            cut << cutOffLabels(f7.Frame3, QStringLiteral("exercise %1").arg(i));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The exam-point list of every chapter shows each row whole: no row is
    // wider than the list, which therefore never needs a horizontal scroll bar.
    void chapterListsShowWholeRows()
    {
        TestEnv env;
        Form2& f2 = forms::get<Form2>();
        f2.Show();
        QStringList cut;
        for (int chapter = 2; chapter <= 7; ++chapter) {
            click(f2.Optton(chapter));
            QCoreApplication::processEvents();
            const int room = f2.List1->viewport()->width();
            for (int row = 0; row < f2.List1->count(); ++row) {
                const int need = f2.List1->visualItemRect(f2.List1->item(row)).width();
                if (need > room)
                    cut << QStringLiteral("chapter %1 \"%2\": %3 px in %4 px")
                               .arg(chapter)
                               .arg(f2.List1->item(row)->text())
                               .arg(need)
                               .arg(room);
            }
            if (f2.List1->horizontalScrollBar()->maximum() > 0)
                cut << QStringLiteral("chapter %1: horizontal scroll bar").arg(chapter);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The mock exam's road: the mode window in both modes, the set chooser's
    // description and the exam window's panel show their texts whole.
    void examWindowsShowWholeTexts()
    {
        TestEnv env;
        Form65& exam = openExam(QStringLiteral("第1套"));
        QStringList cut = cutOffLabels(&forms::get<Form21>(), QStringLiteral("training mode"));
        cut << cutOffLabels(&forms::get<Form10>(), QStringLiteral("set chooser"));
        cut << cutOffLabels(&exam, QStringLiteral("exam window"));
        click(forms::get<Form21>().Option2(1));
        cut << cutOffLabels(&forms::get<Form21>(), QStringLiteral("exam mode"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The windows around them: the menu, the notices, the syllabus windows,
    // the chapter study window for every chapter, the hint window and the
    // analysis window with the most link labels an Access exercise shows.
    void otherWindowsShowWholeTexts()
    {
        TestEnv env;
        QStringList cut;
        cut << cutOffLabels(&forms::get<Form59>(), QStringLiteral("menu"));
        cut << cutOffLabels(&forms::get<Form17>(), QStringLiteral("Form17"));
        cut << cutOffLabels(&forms::get<Form18>(), QStringLiteral("Form18"));
        cut << cutOffLabels(&forms::get<Form30>(), QStringLiteral("Form30"));
        cut << cutOffLabels(&forms::get<Form58>(), QStringLiteral("Form58"));
        cut << cutOffLabels(&forms::get<Form70>(), QStringLiteral("syllabus"));
        cut << cutOffLabels(&forms::get<Form64>(), QStringLiteral("older syllabus"));
        Form2& f2 = forms::get<Form2>();
        for (int chapter = 2; chapter <= 7; ++chapter) {
            click(f2.Optton(chapter));
            cut << cutOffLabels(&f2, QStringLiteral("chapter %1").arg(chapter));
        }
        Form7& f7 = openExercises(2, 1);
        click(f7.Command1(0));
        cut << cutOffLabels(&forms::get<Form31>(), QStringLiteral("hint window"));
        Form7& access = openExercises(6, 1);
        click(access.Command5);
        cut << cutOffLabels(&forms::get<Form9>(), QStringLiteral("analysis window"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The operation panel of the paperless paper, on its own question and on
    // the folder question: the four move buttons and every other caption
    // show whole.
    void operationPanelShowsWholeCaptions()
    {
        TestEnv env;
        Form16& single = openers::openPaper(1, false);
        emit single.Label30->Click(); // the operation section on 37
        Form28& section = forms::get<Form28>();
        QStringList cut;
        for (int question : {37, 38}) {
            if (question == 38)
                emit section.Label20(0)->Click(); // 文字处理
            emit section.Label47->Click();        // 小题板
            Form1& panel = forms::get<Form1>();
            QVERIFY(panel.isVisible());
            const QString where = QStringLiteral("panel on %1").arg(question);
            cut << cutOffIn<Button>(&panel, where) << cutOffLabels(&panel, where);
            emit panel.Label47->Click(); // 返回
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The written paper: every short-answer question of the six sets in its
    // label, every verdict of the choice and fill-in windows, and the result
    // sheet with its scores.
    void writtenPaperShowsWholeTexts()
    {
        TestEnv env;
        QStringList cut;
        for (int set = 1; set <= 6; ++set) {
            Form11& single = written::openPaper(sets::key(set), written::Mode::Exam);
            click(single.Command4);
            Form23& brief = forms::get<Form23>();
            for (int item = 50; item <= 55; ++item) {
                cut << cutOffLabels(&brief, QStringLiteral("set %1 item %2").arg(set).arg(item));
                click(brief.cmd(1));
            }
        }
        click(forms::get<Form23>().Command2); // 单选题: item 1
        Form11& single = forms::get<Form11>();
        for (int k : {0, 3}) { // wrong, then right
            click(single.Optbutton(k));
            cut << cutOffLabels(&single, QStringLiteral("single choice"));
        }
        click(single.Command3);
        Form13& fill = forms::get<Form13>();
        for (int i = 0; i < 3; ++i) {
            fill.Text1->setText(QStringLiteral("x"));
            click(fill.Command1); // 评判试题
            cut << cutOffLabels(&fill, QStringLiteral("fill-in"));
            if (i < 2)
                click(fill.Command1); // 重新填写
        }
        click(fill.Command4);
        for (int item = 1; item <= 49; ++item) // the widest scores
            forms::get<Form60>().setTileColor(item, 0xFF);
        click(forms::get<Form23>().Command1); // 交卷
        cut << cutOffLabels(&forms::get<Form60>(), QStringLiteral("result sheet"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextFitsTest)
#include "test_text_fits.moc"
