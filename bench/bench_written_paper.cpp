// Measures, in one run, the written mock paper against a plain Qt window that
// draws what the measured window draws, alternating round by round:
//   - opening the paper (exam mode) to its single-choice window painted, the
//     set's bank load included (the first opening of each set also parses
//     its file, later ones find it parsed), against a plain window made and
//     shown with the same frames, section buttons, text box, options and
//     captions;
//   - the hand-in from the short-answer window's "交卷" to the result sheet
//     painted, scoring included, with a paper of answered items, against a
//     plain sheet made beforehand (as the paper makes its sheet while it is
//     answered) and shown with the same tiles, legend, scores and review of
//     item 1.
// Each judged by bench::judge.
//
//   bench_written_paper [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/forms/controls.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "plain_widgets.h"
#include "written/data/written_paper.h"
#include "written/form11_written_single_choice.h"
#include "written/form13_written_fill_in.h"
#include "written/form23_written_short_answer.h"
#include "written/form60_written_results.h"
#include "written/paper.h"
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <vector>

namespace {

using bench::settle;

// How many times its plain window each moment may take: the unchanged
// program opens the paper in 1.0 to 1.25 times the plain window and hands in
// in 1.0 to 1.2 times the plain sheet; half as much work again in either
// goes over them (about 1.7 and 1.5).
constexpr double kMostOpening = 1.45, kMostHandIn = 1.35;

bench::Times openingTimes(int set)
{
    return bench::untilPainted([set] { written::openPaper(sets::key(set), written::Mode::Exam); },
                                 [] { return &forms::get<Form11>(); });
}

// An open paper answered as a candidate would: every single choice, the
// fill-in items typed and left with "下一题", the short answers written.
void answerThePaper()
{
    Form11& single = forms::get<Form11>();
    for (int i = 1; i <= 34; ++i) {
        single.cmd(1)->click();
        single.Optbutton(i % 4)->click();
    }
    single.cmd(1)->click(); // item 35, the fill-in window
    Form13& fill = forms::get<Form13>();
    for (int i = 35; i <= 49; ++i) {
        fill.Text1->setText(Module1::sheet().AnswerKey()[i].text());
        fill.cmd(1)->click();
    }
    Form23& brief = forms::get<Form23>();
    for (int i = 50; i <= 54; ++i) {
        brief.Text1->setText(QStringLiteral("答"));
        brief.cmd(1)->click();
    }
}

// What the single-choice window draws as the paper opens: the caption, the
// frame of section buttons with its own section yellow, the stem box and
// the options still with their first captions, "上一题"/"下一题" in their
// frame, the empty verdict line and "返回".
void showPlainPaper(QWidget& w)
{
    plain::window(w, QStringLiteral("计算机应用基础笔试模拟考试（课程代码：00018）"), 692, 373);
    QGroupBox* sections = plain::group(&w, QStringLiteral("试题类型"), {544, 8, 137, 297}, plain::face(9));
    plain::back(plain::button(sections, QStringLiteral("单选题"), {16, 24, 105, 33}, plain::face(12)), 0x00FFFF);
    plain::button(sections, QStringLiteral("填空题"), {16, 64, 105, 33}, plain::face(12));
    plain::button(sections, QStringLiteral("简答题"), {16, 104, 105, 33}, plain::face(12));
    QGroupBox* steps = plain::group(&w, QString(), {376, 312, 161, 49}, plain::face(9));
    plain::button(steps, QStringLiteral("上一题"), {16, 16, 57, 25}, plain::face(9));
    plain::button(steps, QStringLiteral("下一题"), {88, 16, 57, 25}, plain::face(9));
    plain::colour(plain::label(&w, QString(), {16, 328, 249, 25}, plain::face(12)), QPalette::WindowText, 0x0000FF);
    plain::button(&w, QStringLiteral("返回"), {600, 328, 49, 25}, plain::face(9));
    QGroupBox* item = plain::group(&w, QString(), {8, 8, 529, 297}, plain::face(9));
    plain::textBox(item, QStringLiteral("Text1"), {8, 16, 513, 113}, plain::face(9));
    const char* captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int k = 0; k < 4; ++k)
        plain::option(item, QString::fromUtf8(captions[k]), {8, 136 + 40 * k, 513, 33}, plain::face(9));
    w.show();
}

bench::Times plainPaperTimes()
{
    return bench::windowTimes(showPlainPaper);
}

// A label filled with one colour: a tile or a legend's caption or swatch.
QLabel* filled(QWidget* parent, const QString& text, const QRect& at, unsigned bbggrr)
{
    QLabel* l = plain::label(parent, text, at, plain::face(9));
    plain::back(l, bbggrr);
    return l;
}

// What the result sheet draws once handed in, made hidden: its three frames
// of numbered tiles coloured as an answered paper leaves them, the legend,
// the scores in the big red face, the review box with `review` and its
// buttons and note on white.
void makePlainSheet(QWidget& w, const QString& review)
{
    plain::window(w, QStringLiteral("笔试模考结果"), 602, 422);
    const struct {
        const char* caption;
        QRect at;
        int first, last;
    } frames[] = {{"单选题（本大题共34小题，每小题1分，共34分）", {8, 8, 433, 81}, 1, 34},
                  {"填空题（本大题共15小题，每小题2分，共30分）", {8, 96, 433, 57}, 35, 49},
                  {"简答题（本大题共6小题，每小题6分，共36分）", {8, 168, 433, 57}, 50, 55}};
    for (const auto& f : frames) {
        QGroupBox* frame = plain::group(&w, QString::fromUtf8(f.caption), f.at, plain::face(9));
        for (int i = f.first; i <= f.last; ++i) {
            const int n = i - f.first;
            // Right and wrong choices, filled-in items, written answers, the one left untouched.
            const unsigned colour = i <= 34   ? (i % 3 ? 0x00FFFF : 0x0000FF)
                                    : i <= 49 ? 0x0000FF
                                    : i <= 54 ? 0xFF8080
                                              : 0xE0E0E0;
            filled(frame, QString::number(i), {16 + 24 * (n % 17), 24 + 24 * (n / 17), 17, 17}, colour)
                ->setAlignment(Qt::AlignCenter);
        }
    }
    QGroupBox* legend = plain::group(&w, QStringLiteral("说明"), {448, 8, 145, 217}, plain::face(9));
    const std::pair<const char*, unsigned> rows[] = {{"已做试题：", 0xFF8080},
                                                     {"未做试题：", 0xE0E0E0},
                                                     {"做对试题：", 0x0000FF},
                                                     {"做错试题：", 0x00FFFF}};
    for (int k = 0; k < 4; ++k) {
        filled(legend, QString::fromUtf8(rows[k].first), {16, 32 + 32 * k, 65, 17}, 0xFFFFFF);
        filled(legend, QString(), {88, 32 + 32 * k, 25, 17}, rows[k].second)
            ->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    QGroupBox* scores = plain::group(&w, QStringLiteral("本次考试得分"), {8, 232, 129, 177}, plain::face(9));
    plain::label(scores, QStringLiteral("单选题："), {8, 24, 73, 17}, plain::face(9));
    plain::colour(plain::label(scores, QStringLiteral(" 10"), {56, 16, 57, 33}, plain::face(15.75, true)),
                  QPalette::WindowText, 0x0000FF);
    plain::label(scores, QStringLiteral("填空题："), {8, 72, 73, 17}, plain::face(9));
    plain::colour(plain::label(scores, QStringLiteral(" 30"), {56, 64, 57, 33}, plain::face(15.75, true)),
                  QPalette::WindowText, 0x0000FF);
    plain::label(scores, QStringLiteral("简答题考生可参考答案给自己打分！"), {8, 120, 113, 25}, plain::face(9))
        ->setWordWrap(true);
    QGroupBox* analysis = plain::group(&w, QStringLiteral("试题分析"), {144, 232, 449, 177}, plain::face(9));
    plain::back(analysis, 0xFFFFFF);
    QGroupBox* steps = plain::group(analysis, QString(), {216, 112, 145, 49}, plain::face(9));
    plain::back(steps, 0xFFFFFF);
    plain::button(steps, QStringLiteral("上一题"), {8, 16, 57, 25}, plain::face(9));
    plain::button(steps, QStringLiteral("下一题"), {80, 16, 57, 25}, plain::face(9));
    QLabel* note = filled(analysis, QStringLiteral("说明：单击上面的题号标签可迅速看到该题的内容和分析。"),
                          {8, 128, 193, 25}, 0xFFFF80);
    note->setWordWrap(true);
    plain::colour(note, QPalette::WindowText, 0x000080);
    plain::button(analysis, QStringLiteral("返回"), {376, 128, 49, 25}, plain::face(9));
    plain::textBox(analysis, review, {8, 16, 433, 97}, plain::face(9));
}

// The plain sheet, made beforehand, shown until painted.
bench::Times plainSheetTimes(const QString& review)
{
    QWidget sheet;
    makePlainSheet(sheet, review);
    const bench::Times times = bench::untilPainted([&sheet] { sheet.show(); }, [&sheet] { return &sheet; });
    sheet.hide();
    settle();
    return times;
}

bench::Times handInTimes()
{
    return bench::untilPainted([] { forms::get<Form23>().Command1->click(); }, [] { return &forms::get<Form60>(); });
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 2 * written::kSets, 30);
    bench::Targets targets(argc, argv);
    const platform::FakeMessageBox& messageBox = run.desktop.messageBox;

    int opened = 0;
    // The paper opened on the next set in turn, until its single-choice window is painted.
    const auto openNext = [&opened] { return openingTimes(1 + opened++ % written::kSets); };
    // The open paper answered and handed in, then 返回: it ends at the set chooser.
    const auto handInAndReturn = [] {
        answerThePaper();
        settle();
        const bench::Times times = handInTimes();
        forms::get<Form60>().Command5->click();
        settle();
        return times;
    };
    // The first opening of each set also parses its file; printed, not judged.
    std::vector<double> firstOpen;
    for (int set = 1; set <= written::kSets; ++set) {
        firstOpen.push_back(openNext().cpuMs);
        handInAndReturn();
    }
    std::printf("first opening of each set (file parsed): %.2f ms of processor time (median)\n",
                bench::median(firstOpen));
    bench::judge(
        targets, "opening the paper to its single-choice window painted, against the plain paper window",
        kMostOpening,
        [&] {
            const bench::Times times = openNext();
            handInAndReturn();
            return times;
        },
        plainPaperTimes, bench::Rounds{run.rounds});
    QString review;
    bench::judge(
        targets, "hand-in to the result sheet painted, against the plain sheet", kMostHandIn,
        [&] {
            openNext();
            answerThePaper();
            settle(); // the answering's own repaints are not the floor's
            // The review the sheet opens on: item 1 of this set.
            review = written::reviewText(Module1::sheet(), 1, written::ReviewRoute::Tile);
            const bench::Times times = handInTimes();
            forms::get<Form60>().Command5->click(); // 返回: the paper ends at the set chooser
            settle();
            return times;
        },
        [&review] { return plainSheetTimes(review); }, bench::Rounds{run.rounds});
    if (!messageBox.shown.isEmpty()) {
        std::fprintf(stderr, "the paper did not run cleanly (%lld messages)\n",
                     static_cast<long long>(messageBox.shown.size()));
        return 1;
    }
    forms::resetForTests();
    return targets.verdict();
}
