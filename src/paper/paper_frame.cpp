#include "paper/paper_frame.h"
#include "common/forms/declare.h"
#include "common/operation_rows.h"
#include "common/proof.h"
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/paper_hand_in.h"
#include "paper/paper_handover.h"
#include "paper/paper_mode.h"
#include "paper/paper_record.h"
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include "shared/form9_analysis.h"
#include <QIcon>

using Module1::sheet;

namespace paper {

namespace {

constexpr unsigned kBarBack = appearance::LightBlue;
constexpr unsigned kWindowBack = appearance::PaleBlue;
constexpr int kScrollWidth = 255;
constexpr int kScrollHeight = 2805;
constexpr int kContentWidth = 11955;
constexpr int kContentHeight = 66575;

// The first question of each section row's section, top to bottom: the
// scored sections, typing, then the operation types in type order.
constexpr std::array<int, 11> firstQuestions()
{
    std::array<int, 11> first = {Module1::SingleChoiceSection.first, Module1::MultipleChoiceSection.first,
                                 Module1::ClozeSection.first, Module1::TypingQuestion};
    for (int t = 0; t < exam::kTaskTypes - 1; ++t)
        first[size_t(4 + t)] = exam::firstRowOf(exam::TaskType(t));
    return first;
}
constexpr std::array<int, 11> kFirstQuestion = firstQuestions();

QString asset(const char* file)
{
    return QStringLiteral(":/assets/") + QString::fromLatin1(file);
}

struct Row {
    const char* frame;
    const char* label;
    const char* caption;
    const char* icon;
};

// The paper's sections, top to bottom, as every section list shows them.
// clang-format off
const Row kRows[11] = {
    {"Frame3", "Label33", "单项选择题(共20题)", "Image14"},
    {"Frame8", "Label18", "多项选择题(共10题)", "Image14"},
    {"Frame16", "Label31", "完形填空题(共5题)", "Image15"},
    {"Frame17", "Label42", "中文录入题(共1题)", "Image16"},
    {"Frame15", "Label30", "操作系统应用(共1题)", "Image13"},
    {"Frame14", "Label41", "文字处理(共2题)", "Image12"},
    {"Frame13", "Label52", "电子表格(共1题)", "Image11"},
    {"Frame12", "Label44", "演示文稿(共1题)", "Image10"},
    {"Frame9", "Label28", "数据库(共1题)", "Image7"},
    {"Frame11", "Label60", "Internet应用(共1题)", "Image9"},
    {"Frame10", "Label62", "Outlook(共1题)", "Image8"},
};
// clang-format on

// The number labels of the card rows, first row first.
const char* const kNumberLabels[20] = {"Label34", "Label35", "Label36", "Label11", "Label12", "Label13", "Label14",
                                       "Label15", "Label16", "Label17", "Label19", "Label20", "Label21", "Label22",
                                       "Label27", "Label32", "Label37", "Label38", "Label39", "Label40"};

// A frame of the paper without caption: plain, with no border or a single line.
Frame* plainFrame(QWidget* parent, const QString& name, const forms::Design& design, Frame::Border border)
{
    Frame* f = forms::make<Frame>(parent, name, design);
    f->setBorder(border);
    return f;
}

} // namespace

QString windowCaption()
{
    return QStringLiteral("计算机应用基础无纸化考试系统");
}

void TopBar::buildTopBar(QWidget* window, const QString& frameName, const QString& handInName)
{
    bar = plainFrame(window, frameName, {.at = {0, 0, 14775, 1335}, .back = kBarBack}, Frame::Border::None);
    // The caption labels under the pictures: white on the bar, the numbers red.
    static const forms::Design caption{.at = {0, 1080, 255, 255}, .back = kBarBack, .fore = appearance::White};
    static const forms::Design number{.like = &caption, .fore = appearance::Red, .align = Qt::AlignCenter};
    CONTROL(Image1, bar, .at = {360, 120, 825, 810}, .picture = asset("paper_number.png"));
    CONTROL(Label1, bar, .like = &caption, .caption = "第", .at = {360, 1080, 255, 255});
    CONTROL(Label2, bar, .like = &number, .caption = "Label2", .at = {600, 1080, 255, 255});
    CONTROL(Label3, bar, .like = &caption, .caption = "题", .at = {960, 1080, 255, 255});
    CONTROL(Image2, bar, .at = {1800, 120, 810, 795}, .picture = asset("paper_total.png"));
    CONTROL(Label23, bar, .like = &caption, .caption = "共", .at = {1800, 1080, 255, 255});
    CONTROL(Label24, bar, .like = &number, .caption = QString::number(Module1::LastQuestion),
            .at = {2040, 1080, 255, 255});
    CONTROL(Label25, bar, .like = &caption, .caption = "题", .at = {2400, 1080, 255, 255});

    const QCursor hand(Qt::PointingHandCursor);
    CONTROL_AT(Image3, 0, bar, .at = {4080, 240, 645, 645}, .cursor = hand, .picture = asset("paper_first.png"));
    CONTROL_AT(Image3, 1, bar, .at = {5640, 240, 660, 630}, .cursor = hand, .picture = asset("paper_previous.png"));
    CONTROL_AT(Image3, 2, bar, .at = {7440, 240, 660, 630}, .cursor = hand, .picture = asset("paper_next.png"));
    CONTROL_AT(Image3, 3, bar, .at = {9360, 240, 660, 630}, .cursor = hand, .picture = asset("paper_last.png"));
    CONTROL_AT(Label77, 0, bar, .like = &caption, .caption = "最前一题", .at = {4080, 1080, 855, 255});
    CONTROL_AT(Label77, 1, bar, .like = &caption, .caption = "上一题", .at = {5760, 1080, 615, 255});
    CONTROL_AT(Label77, 2, bar, .like = &caption, .caption = "下一题", .at = {7560, 1080, 615, 255});
    CONTROL_AT(Label77, 3, bar, .like = &caption, .caption = "最后一题", .at = {9360, 1080, 855, 255});
    CONTROL(Image4, bar, .at = {11520, 120, 825, 810}, .cursor = hand, .picture = asset("paper_mark.png"));
    CONTROL(Label78, bar, .like = &caption, .caption = "待查", .at = {11760, 1080, 495, 255});
    CONTROL(Image5, bar, .at = {13320, 120, 825, 825}, .cursor = hand, .picture = asset("paper_hand_in.png"));
    handIn = forms::make<Label>(bar, handInName, {.like = &caption, .caption = "交卷", .at = {13560, 1080, 495, 255}});
}

Label* addSectionRow(QWidget* window, const QString& frameName, const QString& labelName, const QString& caption,
                     const QString& iconName, int top)
{
    Frame* frame =
        plainFrame(window, frameName, {.at = {11040, top, 3735, 615}, .back = kWindowBack}, Frame::Border::Single);
    forms::make<Picture>(frame, iconName, {.at = {240, 240, 225, 225}, .picture = asset("paper_section.png")});
    return forms::make<Label>(
        frame, labelName,
        {.caption = caption, .at = {600, 240, 3015, 255}, .back = kWindowBack, .fore = appearance::Navy});
}

Frame* addLegend(QWidget* window, const QString& frameName, int top, bool markedFirst)
{
    Frame* frame =
        plainFrame(window, frameName, {.at = {11040, top, 3735, 495}, .back = appearance::White}, Frame::Border::None);
    static const forms::Design legend{.back = appearance::HighlightText, .fore = appearance::Navy};
    const struct {
        const char* swatch;
        unsigned colour;
        const char* label;
        const char* caption;
    } keys[] = {{"Label5", CurrentQuestionColor, "Label6", "当前"},
                {"Label7", UnansweredQuestionColor, "Label8", "未做"},
                {"Label9", AnsweredQuestionColor, "Label10", "已做"},
                {"Label79", MarkedQuestionColor, "Label80", "待查"}};
    for (int place = 0; place < 4; ++place) {
        const int k = markedFirst ? (place + 3) % 4 : place;
        const int left = 240 + 840 * place;
        forms::make<Label>(frame, QString::fromLatin1(keys[k].swatch),
                           {.at = {left, 120, 255, 255}, .back = keys[k].colour});
        forms::make<Label>(frame, QString::fromLatin1(keys[k].label),
                           {.like = &legend,
                            .caption = QString::fromUtf8(keys[k].caption),
                            .at = {left + 360, 120, 495, 255},
                            .align = k == 0 ? Qt::AlignCenter : Qt::Alignment()});
    }
    return frame;
}

void Indicators::addIndicator(QWidget* panel, int i, int badgeLeft, int shapeLeft, int top)
{
    // The circle first: the badge lies in front of it.
    Shape* circle = CONTROL_AT(Shape1, i, panel, .at = {shapeLeft, top, 375, 255});
    circle->setBorderColor(appearance::WindowText);
    circle->setFillStyle(Shape::FillStyle::Transparent);
    circle->setFillColor(i == 1 ? appearance::Blue : i == 2 ? appearance::White : appearance::Black);
    CONTROL_AT(Label67, i, panel, .caption = QString(QChar(u'A' + i - 1)), .at = {badgeLeft, top, 135, 255},
               .back = appearance::White, .fore = appearance::Black,
               .font = appearance::font(QStringLiteral("宋体"), 12), .align = Qt::AlignCenter);
}

void Indicators::setIndicator(int i, bool chosen)
{
    Shape* circle = Shape1(i);
    Label* badge = Label67(i);
    if (!circle || !badge)
        return;
    circle->setFillStyle(chosen ? Shape::FillStyle::Solid : Shape::FillStyle::Transparent);
    circle->setFillColor(chosen ? ChosenOptionColor : appearance::White);
    appearance::setBackColor(badge, chosen ? ChosenOptionColor : appearance::White);
    appearance::setForeColor(badge, chosen ? appearance::White : 0x80000012);
}

void Indicators::setIndicatorsNeutral()
{
    for (const auto& [i, circle] : Shape1.items())
        setIndicator(i, false);
}

bool Indicators::indicatorChosen(int i) const
{
    return Shape1(i) && Shape1(i)->fillStyle() == Shape::FillStyle::Solid;
}

int SectionLayout::numberLeft(int k) const
{
    return firstQuestion + k <= 9 ? 480 : 360;
}

int SectionLayout::numberWidth(int k) const
{
    return firstQuestion + k == 1 ? 135 : 255;
}

SectionWindow::SectionWindow(const SectionLayout& layout) : layout_(layout)
{
    design({.caption = windowCaption(), .width = layout.width, .height = layout.height, .back = kWindowBack});
    setWindowIcon(QIcon(asset("paper_icon.png")));

    buildTopBar(this, QStringLiteral("Frame2"), QStringLiteral("Label26"));
    Frame2 = bar;
    Label26 = handIn;

    Frame6 = plainFrame(this, QStringLiteral("Frame6"), {.at = {0, 1320, 11055, 7935}, .back = layout.panelBack},
                        Frame::Border::Single);
    Frame1 = plainFrame(this, QStringLiteral("Frame1"), {.at = {0, 9240, 11055, 855}, .back = kBarBack},
                        Frame::Border::None);
    CONTROL(Label4, Frame1, .at = {2520, 240, 5055, 375}, .back = kBarBack, .fore = appearance::Red,
            .font = appearance::font(QStringLiteral("宋体"), 15.75));
    CONTROL(Command8, Frame1, .caption = "试题评析", .at = {8760, 240, 1215, 375}, .back = appearance::Peach);

    // The answer card comes before the section rows: they lie in front of it,
    // so that only the band between the own row and the next shows it.
    Frame5 = plainFrame(this, QStringLiteral("Frame5"),
                        {.at = {11040, layout.cardTop, 3495, 3615}, .back = appearance::White}, Frame::Border::None);
    CONTROL(Picture1, Frame5, .back = appearance::White);
    CONTROL(Picture2, Picture1, .at = {0, 0, kContentWidth, kContentHeight}, .back = appearance::White);
    const QFont numberFont = appearance::font(QStringLiteral("宋体"), 10.5);
    for (int k = 0; k < layout.questions; ++k) {
        const int top = 360 + 360 * k;
        forms::make<Label>(Picture2, QString::fromLatin1(kNumberLabels[k]),
                           {.caption = QString::number(layout.firstQuestion + k),
                            .at = {layout.numberLeft(k), top, layout.numberWidth(k), 255},
                            .back = appearance::HighlightText,
                            .fore = appearance::Navy,
                            .font = numberFont});
        CONTROL_AT(Command9, k, Picture2, .at = {720, top, 2175, 255}, .back = UnansweredQuestionColor);
    }

    Label** named[11] = {&Label33, &Label18, &Label31, &Label42, &Label30, &Label41,
                         &Label52, &Label44, &Label28, &Label60, &Label62};
    for (int r = 0; r < 11; ++r) {
        const Row& row = kRows[r];
        const int top = r <= layout.ownRow ? 1320 + 480 * r : 4680 + 480 * (r - 1);
        Frame* frame = plainFrame(this, QString::fromLatin1(row.frame),
                                  {.at = {11040, top, 3735, 615}, .back = kWindowBack}, Frame::Border::Single);
        if (r == layout.ownRow)
            CONTROL(Image6, frame, .at = {layout.currentIconLeft, 240, 345, 270},
                    .picture = asset("paper_current_section.png"));
        else
            forms::make<Picture>(frame, QString::fromLatin1(row.icon),
                                 {.at = {240, 240, 225, 225}, .picture = asset("paper_section.png")});
        rows_[size_t(r)] = frame;
        labels_[size_t(r)] = *named[r] = forms::make<Label>(frame, QString::fromLatin1(row.label),
                                                            {.caption = QString::fromUtf8(row.caption),
                                                             .at = {600, 240, 3015, 255},
                                                             .back = kWindowBack,
                                                             .fore = appearance::Navy});
    }

    CONTROL(VScroll1, this, .at = {14520, layout.scrollTop, kScrollWidth, kScrollHeight});

    Frame4 = addLegend(this, QStringLiteral("Frame4"), 9600);
    Label5 = Frame4->findChild<Label*>(QStringLiteral("Label5"));
    Label6 = Frame4->findChild<Label*>(QStringLiteral("Label6"));
    Label7 = Frame4->findChild<Label*>(QStringLiteral("Label7"));
    Label8 = Frame4->findChild<Label*>(QStringLiteral("Label8"));
    Label9 = Frame4->findChild<Label*>(QStringLiteral("Label9"));
    Label10 = Frame4->findChild<Label*>(QStringLiteral("Label10"));
    Label79 = Frame4->findChild<Label*>(QStringLiteral("Label79"));
    Label80 = Frame4->findChild<Label*>(QStringLiteral("Label80"));

    on(Command9, &SectionWindow::Command9_Click);
    on(Command8, &SectionWindow::Command8_Click);
    on(Image5, &SectionWindow::Image5_Click);
    on(VScroll1, &SectionWindow::VScroll1_Change);
}

Label* SectionWindow::addStem(const QString& name, int left, int top, int width, int height)
{
    return forms::make<Label>(Frame6, name,
                              {.at = {left, top, width, height},
                               .back = layout_.panelBack,
                               .font = appearance::font(QStringLiteral("宋体"), 12),
                               .align = Qt::AlignLeft | Qt::AlignTop,
                               .wrap = true});
}

Line* SectionWindow::addRule(const QString& name, int y)
{
    auto* rule = new Line(Frame6, name, 0, y, 11160, y);
    rule->setBorderColor(0x808000);
    rule->setBorderWidth(4);
    return rule;
}

void SectionWindow::Command9_Click(int index)
{
    TRAINER_PROOF_POINT();
    showQuestion(layout_.firstQuestion + index);
}

void SectionWindow::Command8_Click()
{
    // No key while the timed paper runs, even from a button left on screen.
    if (timedPaperRunning())
        return;
    const int q = questionInHand();
    showAnalysis(q ? q : sheet().currentQuestion.number());
}

void SectionWindow::Form_Load()
{
    layOutCard();
    Command8->setVisible(false);
    folders::enterCandidateFolder(exam::candidateFolder());
    Command9(0)->setGraphicalBackColor(CurrentQuestionColor);
}

void SectionWindow::layOutCard()
{
    // The viewport takes the window's inner area less the scroll bar; the
    // card frame clips it to the band the rows leave free.
    const int viewWidth = layout_.width - kScrollWidth;
    const int viewHeight = layout_.height - kScrollHeight;
    appearance::place(Picture1, 0, 0, viewWidth, viewHeight);
    appearance::place(Picture2, 0, 0, kContentWidth, kContentHeight);
    VScroll1->move(twips::px(viewWidth), VScroll1->y());
    VScroll1->raise();
    VScroll1->setLargeChange(500);
    VScroll1->setSmallChange(200);
    VScroll1->setRange(0, 32767);
    VScroll1->setVisible(viewHeight < kContentHeight);
}

void SectionWindow::leaveLetterQuestion(const ControlArray<OptionButton>& options, bool keepMarks)
{
    hideAnalysis();
    Label4->setText(QString());
    Command8->setVisible(false);
    setIndicatorsNeutral();
    clearOptions(options);
    repaintCard(keepMarks);
}

void SectionWindow::showLetterQuestion(int q, Label* stem, const ControlArray<OptionButton>& options, bool keepMarks)
{
    Module1::Store& s = sheet();
    leaveLetterQuestion(options, keepMarks);
    s.currentQuestion = q;
    if (Button* button = cardButton(q))
        button->setGraphicalBackColor(CurrentQuestionColor);
    stem->setText(s.QuestionStem()[q].text());
    for (const auto& [i, option] : options.items())
        option->setText(s.column(Module1::Column(int(Module1::Column::OptionA) + i))[q].text());
    Label2->setText(QString::number(q));
    // The stored letter is chosen as the candidate would choose it, which
    // judges it again against the key loaded now.
    const QString stored = storedLetters(q);
    for (const auto& [i, option] : options.items()) {
        if (stored == QString(QChar(u'A' + i))) {
            option->select();
            break;
        }
    }
}

void SectionWindow::judgeLetter(const ControlArray<OptionButton>& options)
{
    // The question judged is the one in hand, read once; a window that shows
    // none of its questions judges nothing, so another section's answer or
    // tile is never touched.
    const int q = questionInHand();
    if (!q)
        return;
    int chosen = -1;
    for (const auto& [i, option] : options.items()) {
        if (option->value()) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0)
        return;
    const QString letter(QChar(u'A' + chosen));
    const judge::Verdict verdict = judge::choice(sheet().AnswerKey()[q].text(), letter);
    const bool right = verdict == judge::Verdict::Right;
    recordAnswer(q, letter, verdict);
    if (trainingMode()) {
        if (right) {
            Label4->setText(QStringLiteral("恭喜您，选择正确！"));
            Command8->setVisible(true);
        } else {
            Label4->setText(QStringLiteral("您的选择不正确，请重新选择！"));
        }
    }
    for (const auto& [i, option] : options.items())
        setIndicator(i + 1, i == chosen);
    cardButton(q)->setText(letter);
}

void SectionWindow::VScroll1_Change()
{
    Picture2->move(0, -twips::px(VScroll1->value()));
}

bool SectionWindow::ownQuestion(int q) const
{
    return q >= layout_.firstQuestion && q < layout_.firstQuestion + layout_.questions;
}

Button* SectionWindow::cardButton(int q) const
{
    return ownQuestion(q) ? Command9(q - layout_.firstQuestion) : nullptr;
}

int SectionWindow::shownQuestion() const
{
    bool ok = false;
    const int q = Label2->text().toInt(&ok);
    return ok && ownQuestion(q) ? q : 0;
}

int SectionWindow::questionInHand() const
{
    const int current = sheet().currentQuestion.number();
    return ownQuestion(current) ? current : shownQuestion();
}

void SectionWindow::repaintCard(bool keepMarks)
{
    for (const auto& [k, button] : Command9.items()) {
        if (keepMarks && appearance::backColor(button) == MarkedQuestionColor)
            continue;
        button->setGraphicalBackColor(button->text().isEmpty() ? UnansweredQuestionColor : AnsweredQuestionColor);
    }
}

int SectionWindow::moveStart() const
{
    if (const int shown = shownQuestion())
        return shown;
    const int current = sheet().currentQuestion.number();
    return ownQuestion(current) ? current : layout_.firstQuestion;
}

void SectionWindow::Image4_Click()
{
    // Only the window's own question on screen is marked; the mark lasts
    // until the card is next repainted.
    if (Button* button = cardButton(sheet().currentQuestion.number()))
        button->setGraphicalBackColor(MarkedQuestionColor);
}

void hideAnalysis()
{
    forms::get<Form9>().Hide();
}

void showAnalysis(int q)
{
    Module1::Store& s = sheet();
    Form9& analysis = forms::get<Form9>();
    analysis.Text1->setText(QStringLiteral("正确答案：") + s.AnswerKey()[q].text() + QStringLiteral("\r\n试题分析：") +
                            s.AnalysisText()[q].text());
    analysis.Show();
}

void SectionWindow::leaveQuestion()
{
    hideAnalysis();
    Command8->setVisible(false);
    Label4->setText(QString());
    repaintCard();
}

// The hand-in picture reads its own window's label; the window is closed by
// the time handIn returns.
void SectionWindow::Image5_Click()
{
    paper::handIn(*this, Label26->text());
}

void SectionWindow::connectSectionTitles(const SectionTitles& titles)
{
    titles_ = titles;
    for (int row = 0; row < 11; ++row) {
        const int q = kFirstQuestion[size_t(row)];
        if ((q == Module1::TypingQuestion && !titles.typingTitle) || (ownQuestion(q) && !titles.ownTitle))
            continue;
        labels_[size_t(row)]->setClickable(true);
        connect(labels_[size_t(row)], &Label::Click, this, [this, row] { sectionTitleClick(row); });
    }
}

void SectionWindow::sectionTitleClick(int row)
{
    const int q = kFirstQuestion[size_t(row)];
    if (ownQuestion(q)) {
        // The multiple-choice title in its own window keeps it on screen and
        // hides the single-choice window instead.
        sheet().currentQuestion = q;
        Show();
        Label26->setText(singleChoiceCaption()());
        showQuestion(q);
        forms::get<Form16>().Hide();
        return;
    }
    jumpToSection(*this, q, titles_.keepProgramButton ? Form28::ProgramButton::Kept : Form28::ProgramButton::Shown);
}

} // namespace paper
