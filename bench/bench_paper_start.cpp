// Measures, in one run, the exam loader's tick of the timed paperless paper
// against a plain Qt window that draws what the single-choice section draws
// on question 1, alternating round by round: from the tick (the draw, the
// fresh start that closes the previous paper, the four banks loaded with the
// candidate folder reset of the drawn set, the time bar, question 1 written
// and the sections' analysis buttons hidden, which loads the other section
// windows and enters the legacy candidate folder) to the single-choice
// section painted. The plain section does only the drawing, with the texts
// the section shows, so that the ratio to it is what the start adds to
// drawing the window. Every round starts from the notice's "开始考试" with
// another set drawn, which is not measured. Judged by bench::judge.
//
//   bench_paper_start [rounds | --short]     (QT_QPA_PLATFORM=offscreen works headless)
#include "bench_support.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form15_start_notice.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form27_exam_loader.h"
#include "plain_widgets.h"
#include "platform/fakes.h"
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <cstdio>
#include <vector>

namespace {

using bench::settle;

// The colours of the section window's design.
constexpr unsigned kBar = 0xFF8080, kBack = 0xFFC0C0, kWhite = 0xFFFFFF, kRed = 0x0000FF, kNavy = 0x800000;

// Rectangles given in twips.
constexpr auto at = &plain::twips;

// A plain ground of the given colour: a frame without caption, bordered by
// one line or by none.
QFrame* ground(QWidget* parent, const QRect& place, unsigned bbggrr, bool bordered)
{
    auto* f = new QFrame(parent);
    f->setGeometry(place);
    f->setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    plain::colour(f, QPalette::Window, bbggrr);
    return f;
}

QLabel* text(QWidget* parent, const QString& caption, const QRect& place, const QFont& font, unsigned back,
             unsigned fore, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel* l = plain::label(parent, caption, place, font);
    l->setAlignment(align);
    plain::colour(l, QPalette::Window, back);
    plain::colour(l, QPalette::WindowText, fore);
    return l;
}

QLabel* picture(QWidget* parent, const char* file, const QRect& place)
{
    auto* l = new QLabel(parent);
    l->setPixmap(QPixmap(QStringLiteral(":/assets/") + QString::fromLatin1(file)));
    l->setScaledContents(true);
    l->setGeometry(place);
    return l;
}

// The circle beside an option, drawn in the text colour.
class Circle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
};

// What the single-choice section draws on question 1 when the timed paper
// starts, made from plain Qt widgets: the blue top bar with its seven pictures
// and white captions, the number 1 and "44" in red; the white question panel
// with the stem, the teal rule and the four options in their 12 pt face, each
// with its letter badge and circle; the strip under it; the eleven section
// rows with their pictures and captions; the answer card's twenty rows behind
// them, the first in yellow; its scroll bar and the colour legend. `stem` and
// `options` are the texts the window shows.
void showPlainSection(QWidget& w, const QString& stem, const QStringList& options)
{
    const QColor face = w.palette().color(QPalette::Button);
    const unsigned buttonFace = unsigned(face.red() | face.green() << 8 | face.blue() << 16);
    plain::window(w, QStringLiteral("计算机应用基础无纸化考试系统"), 981, 675);
    w.setWindowIcon(QIcon(QStringLiteral(":/assets/paper_icon.png")));
    plain::colour(&w, QPalette::Window, kBack);
    w.move(17, 36);

    QFrame* bar = ground(&w, at(0, 0, 14775, 1335), kBar, false);
    const QFont small = plain::face(9);
    const auto caption = [&](const QString& t, int left, int width, unsigned fore = kWhite,
                             Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        text(bar, t, at(left, 1080, width, 255), small, kBar, fore, align);
    };
    picture(bar, "paper_number.png", at(360, 120, 825, 810));
    caption(QStringLiteral("第"), 360, 255);
    caption(QStringLiteral("1"), 600, 255, kRed, Qt::AlignCenter);
    caption(QStringLiteral("题"), 960, 255);
    picture(bar, "paper_total.png", at(1800, 120, 810, 795));
    caption(QStringLiteral("共"), 1800, 255);
    caption(QStringLiteral("44"), 2040, 255, kRed, Qt::AlignCenter);
    caption(QStringLiteral("题"), 2400, 255);
    picture(bar, "paper_first.png", at(4080, 240, 645, 645));
    picture(bar, "paper_previous.png", at(5640, 240, 660, 630));
    picture(bar, "paper_next.png", at(7440, 240, 660, 630));
    picture(bar, "paper_last.png", at(9360, 240, 660, 630));
    caption(QStringLiteral("最前一题"), 4080, 855);
    caption(QStringLiteral("上一题"), 5760, 615);
    caption(QStringLiteral("下一题"), 7560, 615);
    caption(QStringLiteral("最后一题"), 9360, 855);
    picture(bar, "paper_mark.png", at(11520, 120, 825, 810));
    caption(QStringLiteral("待查"), 11760, 495);
    picture(bar, "paper_hand_in.png", at(13320, 120, 825, 825));
    caption(QStringLiteral("交卷"), 13560, 495);

    QFrame* panel = ground(&w, at(0, 1320, 11055, 7935), kWhite, true);
    QLabel* stemLabel = text(panel, stem, at(120, 240, 10815, 3855), plain::face(12), kWhite, 0x000000);
    stemLabel->setWordWrap(true);
    auto* rule = new QWidget(panel); // four pixels wide on y 4200, across the panel
    rule->setGeometry(0, 278, 744, 4);
    plain::colour(rule, QPalette::Window, 0x808000);
    for (int i = 0; i < 4; ++i) {
        const int top = 4440 + 840 * i;
        auto* circle = new Circle(panel);
        circle->setGeometry(at(240, top + 120, 375, 255));
        text(panel, QString(QChar(u'A' + i)), at(360, top + 120, 135, 255), plain::face(12), kWhite, 0x000000,
             Qt::AlignCenter);
        auto* option = new QRadioButton(options.value(i), panel);
        option->setFont(plain::face(12));
        option->setGeometry(at(600, top, 10095, 615));
        plain::colour(option, QPalette::Window, kWhite);
    }
    QFrame* strip = ground(&w, at(0, 9240, 11055, 855), kBar, false);
    text(strip, QString(), at(2520, 240, 5055, 375), plain::face(15.75), kBar, kRed);

    // The card lies behind the rows; only the band under the first row shows it.
    QFrame* card = ground(&w, at(11040, 1800, 3495, 3615), kWhite, false);
    QFrame* content = ground(card, at(0, 0, 11955, 66575), kWhite, false);
    for (int k = 0; k < 20; ++k) {
        const int top = 360 + 360 * k;
        text(content, QString::number(k + 1), at(k + 1 <= 9 ? 480 : 360, top, k == 0 ? 135 : 255, 255),
             plain::face(10.5), kWhite, kNavy);
        QPushButton* button = plain::button(content, QString(), at(720, top, 2175, 255), small);
        plain::colour(button, QPalette::Button, k == 0 ? 0x00FFFF : buttonFace);
    }
    const char* const rows[11] = {"单项选择题(共20题)",  "多项选择题(共10题)",  "完形填空题(共5题)",
                                  "中文录入题(共1题)",   "操作系统应用(共1题)", "文字处理(共2题)",
                                  "电子表格(共1题)",     "演示文稿(共1题)",     "数据库(共1题)",
                                  "Internet应用(共1题)", "Outlook(共1题)"};
    for (int r = 0; r < 11; ++r) {
        QFrame* row = ground(&w, at(11040, r == 0 ? 1320 : 4680 + 480 * (r - 1), 3735, 615), kBack, true);
        if (r == 0)
            picture(row, "paper_current_section.png", at(240, 240, 345, 270));
        else
            picture(row, "paper_section.png", at(240, 240, 225, 225));
        text(row, QString::fromUtf8(rows[r]), at(600, 240, 3015, 255), small, kBack, kNavy);
    }
    auto* scroll = new QScrollBar(Qt::Vertical, &w);
    scroll->setGeometry(964, 128, 17, 187);
    scroll->setRange(0, 32767);

    QFrame* legend = ground(&w, at(11040, 9600, 3735, 495), kWhite, false);
    const QColor light = w.palette().color(QPalette::HighlightedText);
    const unsigned highlightText = unsigned(light.red() | light.green() << 8 | light.blue() << 16);
    const struct {
        unsigned colour;
        const char* caption;
    } keys[] = {{0x8000, "当前"}, {buttonFace, "未做"}, {0xFFFF00, "已做"}, {0x80C0FF, "待查"}};
    for (int k = 0; k < 4; ++k) {
        const int left = 240 + 840 * k;
        text(legend, QString(), at(left, 120, 255, 255), small, keys[k].colour, 0);
        text(legend, QString::fromUtf8(keys[k].caption), at(left + 360, 120, 495, 255), small, highlightText, kNavy,
             k == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }
    w.show();
}

// Showing the plain section with question 1's texts, until painted.
bench::Times plainSectionTimes(const QString& stem, const QStringList& options)
{
    QWidget* w = nullptr;
    const bench::Times times = bench::untilPainted(
        [&] {
            w = new QWidget;
            showPlainSection(*w, stem, options);
        },
        [&] { return w; });
    delete w;
    settle();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    bench::WindowRun run(argc, argv, 3, 21);
    bench::Targets targets(argc, argv);
    platform::ScriptedRandom random;
    platform::random::install(&random);

    QStringList drawn;
    QString stem;
    QStringList options;
    // Judged against the plain section, which draws what question 1 showed in
    // the latest start.
    bench::judge(
        targets, "exam loader's tick to question 1 painted, against the plain section", 3.5,
        [&] {
            // Sets in turn from both halves of the banks: 第1套, 第8套, 第15套, ..
            random.script({double((drawn.size() * 7) % sets::kCount) / sets::kCount});
            Form15& notice = forms::get<Form15>();
            notice.Show();
            notice.Command1->click();
            Form27& loader = forms::get<Form27>();
            settle();
            const bench::Times times = bench::untilPainted([&loader] { emit loader.Timer1->Tick(); },
                                                           [] { return &forms::get<Form16>(); });
            drawn << forms::get<Form10>().Combo1->text();
            const Form16& single = forms::get<Form16>();
            stem = single.Label66->text();
            options.clear();
            for (int i = 0; i < 4; ++i)
                options << single.Option1(i)->text();
            return times;
        },
        [&] { return plainSectionTimes(stem, options); }, bench::Rounds{run.rounds});
    platform::random::install(nullptr);
    if (forms::isLoaded<Form27>() || !forms::get<Form16>().isVisible() ||
        drawn.last() != sets::key(int((drawn.size() - 1) * 7 % sets::kCount + 1))) {
        std::fprintf(stderr, "the exam start did not run as it should (%s)\n", qPrintable(drawn.join(' ')));
        return 1;
    }
    forms::resetForTests();
    return targets.verdict();
}
