// Measures, in one run, the confirmed hand-in of the paperless paper against
// a plain Qt window that draws what the results window shows after it,
// alternating round by round: from "交卷" answered OK on the single-choice
// section (the paper's windows closed, the time bar among them) to the
// results window painted with its scores. The results window is made while
// the paper is sat, so the plain results are made beforehand too and only
// their show to their first paint is timed, with the tiles, scores and review
// the results window shows: the ratio to it is what the hand-in adds to
// drawing the window. Every round sits a fresh paper of set 3 first, a few
// questions answered and the time bar running, which is not measured. Judged
// by bench::judge.
//
//   bench_paper_hand_in [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_hand_in.h"
#include "plain_widgets.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <cstdio>
#include <vector>

namespace {

using bench::settle;

// Rectangles given in twips.
constexpr auto at = &plain::twips;

QLabel* text(QWidget* parent, const QString& caption, const QRect& place, const QFont& font)
{
    QLabel* l = plain::label(parent, caption, place, font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// What the results window shows after a hand-in, as the program wrote it:
// the tiles' colours, the three scores and the review of question 1.
struct Results {
    QList<QColor> tiles; // questions 1 to 44
    QStringList scores;  // single choice, multiple choice, cloze
    QString review;
};

Results resultsShown()
{
    const Form71& results = forms::get<Form71>();
    Results shown;
    for (int q = 1; q <= 44; ++q)
        shown.tiles << results.Label10(q)->palette().color(QPalette::Window);
    shown.scores << results.Label2->text() << results.Label4->text() << results.Label12->text();
    shown.review = results.Text2->toPlainText();
    return shown;
}

// What the results window draws after a hand-in, made from plain Qt widgets:
// the five framed sections with their captions and the 44 numbered tiles in
// their colours, the framed legend with its four captions and bordered
// swatches, the score frame with its captions, the three scores in the bold
// 15.75 pt face in red and the wrapped note, the white review frame with the
// review of question 1 in its read-only text box, the cyan hint, the framed
// "上一题" and "下一题" and "返回". Made, not shown.
void makePlainResults(QWidget& w, const Results& shown)
{
    plain::window(w, QStringLiteral("无纸化考试模考结果"), 599, 464);
    const QFont small = plain::face(9);
    const struct {
        const char* caption;
        int left, top, width, height, first, last;
    } sections[] = {
        {"单项选择题（20道题，每小题1分，共20分）", 120, 120, 6495, 1215, 1, 20},
        {"多项选择题（10道题，每小题2分，共20分）", 120, 1440, 6495, 855, 21, 30},
        {"完形填空题(5道题,每小题2分,共10分)", 120, 2400, 3255, 855, 31, 35},
        {"中文录入题（共10分）", 3480, 2400, 3135, 855, 36, 36},
        {"操作题（共8道题，每道小题5分，共40分）", 120, 3360, 6495, 735, 37, 44},
    };
    for (const auto& s : sections) {
        QGroupBox* frame = plain::group(&w, QString::fromUtf8(s.caption), at(s.left, s.top, s.width, s.height), small);
        for (int q = s.first; q <= s.last; ++q) {
            const int k = q - s.first;
            QLabel* tile =
                text(frame, QString::number(q), at(240 + 360 * (k % 17), 360 + 360 * (k / 17), 255, 255), small);
            tile->setAlignment(Qt::AlignCenter);
            QPalette p = tile->palette();
            p.setColor(QPalette::Window, shown.tiles.value(q - 1));
            tile->setPalette(p);
            tile->setAutoFillBackground(true);
        }
    }

    QGroupBox* legend = plain::group(&w, QStringLiteral("说明"), at(6720, 120, 2175, 3975), small);
    const struct {
        const char* caption;
        unsigned colour;
    } keys[] = {{"已做试题：", 0xFF8080}, {"未做试题：", 0xE0E0E0}, {"做对试题：", 0x0000FF}, {"做错试题：", 0x00FFFF}};
    for (int k = 0; k < 4; ++k) {
        const int top = 480 + 480 * k;
        plain::colour(text(legend, QString::fromUtf8(keys[k].caption), at(240, top, 975, 255), small), QPalette::Window,
                      0xFFFFFF);
        QLabel* swatch = text(legend, QString(), at(1320, top, 375, 255), small);
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        plain::colour(swatch, QPalette::Window, keys[k].colour);
    }

    QGroupBox* score = plain::group(&w, QStringLiteral("本次考试得分"), at(120, 4200, 1935, 2655), small);
    const char* const captions[3] = {"单选题：", "多选题：", "完形题："};
    for (int i = 0; i < 3; ++i) {
        text(score, QString::fromUtf8(captions[i]), at(120, 360 + 480 * i, 735, 255), small);
        plain::colour(text(score, shown.scores.value(i), at(840, 240 + 480 * i, 855, 375), plain::face(15.75, true)),
                      QPalette::WindowText, 0x0000FF);
    }
    text(score, QStringLiteral("操作题考生可参考答案给自己打分（答案见右边试题分析）！"), at(120, 1800, 1695, 735),
         small)
        ->setWordWrap(true);

    QGroupBox* review = plain::group(&w, QStringLiteral("试题分析"), at(2160, 4200, 6735, 2655), small);
    plain::colour(review, QPalette::Window, 0xFFFFFF);
    auto* box = new QPlainTextEdit(shown.review, review);
    box->setFont(small);
    box->setReadOnly(true);
    box->setGeometry(at(120, 240, 6495, 1455));
    QLabel* hint = text(review, QStringLiteral("说明：单击上面的题号标签可迅速看到该题的内容和分析。"),
                        at(120, 1920, 2895, 375), small);
    hint->setWordWrap(true);
    plain::colour(hint, QPalette::Window, 0xFFFF80);
    plain::colour(hint, QPalette::WindowText, 0x000080);
    QGroupBox* steps = plain::group(review, QString(), at(3240, 1680, 2175, 735), small);
    plain::colour(steps, QPalette::Window, 0xFFFFFF);
    plain::button(steps, QStringLiteral("上一题"), at(120, 240, 855, 375), small);
    plain::button(steps, QStringLiteral("下一题"), at(1200, 240, 855, 375), small);
    plain::button(review, QStringLiteral("返回"), at(5640, 1920, 735, 375), small);
}

// The plain results with what the hand-in wrote, made beforehand as the
// results window is made while the paper is sat: its show until painted.
bench::Times plainResultsTimes(const Results& shown)
{
    auto* w = new QWidget;
    makePlainResults(*w, shown);
    settle();
    const bench::Times times = bench::untilPainted([w] { w->show(); }, [w] { return w; });
    delete w;
    settle();
    return times;
}

// A paper of set 3 sat in exam mode: the single-choice section on screen with
// its first questions answered, the multiple-choice section visited, the time
// bar on screen and counting.
Form16& sitPaper()
{
    Form10& chooser = forms::get<Form10>();
    chooser.Combo1->setText(QStringLiteral("第3套"));
    chooser.StartPaperlessPaper();
    chooser.Hide();
    Form16& single = forms::get<Form16>();
    single.Label26->setText(QStringLiteral("交卷"));
    forms::get<Form20>().Show();
    for (int q = 1; q <= 5; ++q) {
        single.ShowSingleChoiceQuestion(q);
        single.Option1(q % 4)->click();
    }
    forms::get<Form35>().ShowMultipleChoiceQuestion(21);
    single.Show();
    settle();
    return single;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);

    long long handIns = 0;
    // Judged against the plain results, which draw what the results window
    // shows after the hand-in.
    bench::judge(
        targets, "confirmed hand-in to the results painted, against the plain results", 2.4,
        [&] {
            Form16& single = sitPaper();
            ++handIns;
            return bench::untilPainted([&single] { emit single.Image5->Click(); },
                                       [] { return &forms::get<Form71>(); });
        },
        [] { return plainResultsTimes(resultsShown()); }, bench::Rounds{run.rounds});
    if (static_cast<long long>(run.desktop.messageBox.shown.size()) != handIns || forms::isLoaded<Form16>() ||
        forms::get<Form71>().Label2->text().isEmpty()) {
        std::fprintf(stderr, "the hand-in did not run as confirmed (%lld messages)\n",
                     static_cast<long long>(run.desktop.messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return targets.verdict();
}
