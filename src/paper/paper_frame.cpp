#include "paper/paper_frame.h"
#include "common/store.h"
#include "mockexam/bank_load.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/form71_paper_results.h"
#include "platform/services.h"
#include "shell/form9_analysis.h"
#include <QIcon>

using Module1::sheet;

namespace paper {

namespace {

constexpr unsigned kBarBack = 0xFF8080;
constexpr unsigned kWindowBack = 0xFFC0C0;
constexpr unsigned kNavy = 0x800000;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kRed = 0xFF;
constexpr unsigned kHighlightedText = 0x8000000E;
constexpr int kScrollWidth = 255;
constexpr int kScrollHeight = 2805;
constexpr int kContentWidth = 11955;
constexpr int kContentHeight = 66575;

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

// The number labels of the card rows, first row first.
const char* const kNumberLabels[20] = {"Label34", "Label35", "Label36", "Label11", "Label12", "Label13", "Label14",
                                       "Label15", "Label16", "Label17", "Label19", "Label20", "Label21", "Label22",
                                       "Label27", "Label32", "Label37", "Label38", "Label39", "Label40"};

Label* plainLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, unsigned back, unsigned fore)
{
    auto* l = new Label(parent, name, caption);
    vb::place(l, left, top, width, height);
    vb::setBackColor(l, back);
    vb::setForeColor(l, fore);
    return l;
}

Frame* plainFrame(QWidget* parent, const QString& name, int left, int top, int width, int height, unsigned back,
                  Frame::Border border)
{
    auto* f = new Frame(parent, name, QString());
    vb::place(f, left, top, width, height);
    vb::setBackColor(f, back);
    f->setBorder(border);
    return f;
}

Picture* picture(QWidget* parent, const QString& name, const char* file, int left, int top, int width, int height)
{
    auto* p = new Picture(parent, name, asset(file));
    vb::place(p, left, top, width, height);
    return p;
}

} // namespace

QString windowCaption()
{
    return QStringLiteral("计算机应用基础无纸化考试系统");
}

void TopBar::buildTopBar(QWidget* window, const QString& frameName, const QString& handInName)
{
    bar = plainFrame(window, frameName, 0, 0, 14775, 1335, kBarBack, Frame::Border::None);
    // The caption labels under the pictures: white on the bar, unless red.
    auto caption = [this](const QString& name, const QString& text, int left, int width, unsigned fore = kWhite) {
        return plainLabel(bar, name, text, left, 1080, width, 255, kBarBack, fore);
    };
    Image1 = picture(bar, QStringLiteral("Image1"), "paper_number.png", 360, 120, 825, 810);
    Label1 = caption(QStringLiteral("Label1"), QStringLiteral("第"), 360, 255);
    Label2 = caption(QStringLiteral("Label2"), QStringLiteral("Label2"), 600, 255, kRed);
    Label2->setAlignment(Qt::AlignCenter);
    Label3 = caption(QStringLiteral("Label3"), QStringLiteral("题"), 960, 255);
    Image2 = picture(bar, QStringLiteral("Image2"), "paper_total.png", 1800, 120, 810, 795);
    Label23 = caption(QStringLiteral("Label23"), QStringLiteral("共"), 1800, 255);
    Label24 = caption(QStringLiteral("Label24"), QStringLiteral("44"), 2040, 255, kRed);
    Label24->setAlignment(Qt::AlignCenter);
    Label25 = caption(QStringLiteral("Label25"), QStringLiteral("题"), 2400, 255);

    const struct {
        const char* file;
        int left;
        int width;
        int height;
        const char* caption;
        int captionLeft;
        int captionWidth;
    } navigation[4] = {
        {"paper_first.png", 4080, 645, 645, "最前一题", 4080, 855},
        {"paper_previous.png", 5640, 660, 630, "上一题", 5760, 615},
        {"paper_next.png", 7440, 660, 630, "下一题", 7560, 615},
        {"paper_last.png", 9360, 660, 630, "最后一题", 9360, 855},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& n = navigation[i];
        Image3.add(i, picture(bar, arrayName(QStringLiteral("Image3"), i), n.file, n.left, 240, n.width, n.height));
        Label77.add(i, caption(arrayName(QStringLiteral("Label77"), i), QString::fromUtf8(n.caption), n.captionLeft,
                               n.captionWidth));
    }
    Image4 = picture(bar, QStringLiteral("Image4"), "paper_mark.png", 11520, 120, 825, 810);
    Label78 = caption(QStringLiteral("Label78"), QStringLiteral("待查"), 11760, 495);
    Image5 = picture(bar, QStringLiteral("Image5"), "paper_hand_in.png", 13320, 120, 825, 825);
    handIn = caption(handInName, QStringLiteral("交卷"), 13560, 495);
    for (QWidget* w : {static_cast<QWidget*>(Image3(0)), static_cast<QWidget*>(Image3(1)),
                       static_cast<QWidget*>(Image3(2)), static_cast<QWidget*>(Image3(3)),
                       static_cast<QWidget*>(Image4), static_cast<QWidget*>(Image5)})
        w->setCursor(Qt::PointingHandCursor);
}

void Indicators::addIndicator(QWidget* panel, int i, int badgeLeft, int shapeLeft, int top)
{
    // The circle first: the badge lies in front of it.
    auto* circle = new Shape(panel, arrayName(QStringLiteral("Shape1"), i));
    vb::place(circle, shapeLeft, top, 375, 255);
    circle->setBorderColor(0x80000008);
    circle->setFillStyle(Shape::FillStyle::Transparent);
    circle->setFillColor(i == 1 ? 0xFF0000 : i == 2 ? 0xFFFFFF : 0x0);
    Shape1.add(i, circle);
    auto* badge = plainLabel(panel, arrayName(QStringLiteral("Label67"), i), QString(QChar(u'A' + i - 1)), badgeLeft,
                             top, 135, 255, kWhite, 0x0);
    badge->setFont(vb::font(QStringLiteral("宋体"), 12));
    badge->setAlignment(Qt::AlignCenter);
    Label67.add(i, badge);
}

void Indicators::setIndicator(int i, bool chosen)
{
    Shape* circle = Shape1(i);
    Label* badge = Label67(i);
    if (!circle || !badge)
        return;
    circle->setFillStyle(chosen ? Shape::FillStyle::Solid : Shape::FillStyle::Transparent);
    circle->setFillColor(chosen ? ChosenOptionColor : kWhite);
    vb::setBackColor(badge, chosen ? ChosenOptionColor : kWhite);
    vb::setForeColor(badge, chosen ? kWhite : 0x80000012);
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
    setWindowTitle(windowCaption());
    setWindowIcon(QIcon(asset("paper_icon.png")));
    setClientSizeTwips(layout.width, layout.height);
    setBackColor(kWindowBack);
    setTitleBoxes(true, true);

    buildTopBar(this, QStringLiteral("Frame2"), QStringLiteral("Label26"));
    Frame2 = bar;
    Label26 = handIn;

    Frame6 = plainFrame(this, QStringLiteral("Frame6"), 0, 1320, 11055, 7935, layout.panelBack, Frame::Border::Single);

    Frame1 = plainFrame(this, QStringLiteral("Frame1"), 0, 9240, 11055, 855, kBarBack, Frame::Border::None);
    Label4 = plainLabel(Frame1, QStringLiteral("Label4"), QString(), 2520, 240, 5055, 375, kBarBack, kRed);
    Label4->setFont(vb::font(QStringLiteral("宋体"), 15.75));
    Command8 = new Button(Frame1, QStringLiteral("Command8"), QStringLiteral("试题评析"));
    vb::place(Command8, 8760, 240, 1215, 375);
    Command8->setGraphicalBackColor(0xC0E0FF);

    // The answer card comes before the section rows: they lie in front of it,
    // so that only the band between the own row and the next shows it.
    Frame5 = plainFrame(this, QStringLiteral("Frame5"), 11040, layout.cardTop, 3495, 3615, kWhite, Frame::Border::None);
    Picture1 = new Picture(Frame5, QStringLiteral("Picture1"));
    vb::setBackColor(Picture1, kWhite);
    Picture2 = new Picture(Picture1, QStringLiteral("Picture2"));
    vb::place(Picture2, 0, 0, kContentWidth, kContentHeight);
    vb::setBackColor(Picture2, kWhite);
    for (int k = 0; k < layout.questions; ++k) {
        const int top = 360 + 360 * k;
        auto* number = plainLabel(Picture2, QString::fromLatin1(kNumberLabels[k]), QString::number(layout.firstQuestion + k),
                                  layout.numberLeft(k), top, layout.numberWidth(k), 255, kHighlightedText, kNavy);
        number->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        auto* button = new Button(Picture2, arrayName(QStringLiteral("Command9"), k), QString());
        vb::place(button, 720, top, 2175, 255);
        button->setGraphicalBackColor(UnansweredQuestionColor);
        Command9.add(k, button);
    }

    Label** named[11] = {&Label33, &Label18, &Label31, &Label42, &Label30, &Label41,
                         &Label52, &Label44, &Label28, &Label60, &Label62};
    for (int r = 0; r < 11; ++r) {
        const Row& row = kRows[r];
        const int top = r <= layout.ownRow ? 1320 + 480 * r : 4680 + 480 * (r - 1);
        Frame* frame = plainFrame(this, QString::fromLatin1(row.frame), 11040, top, 3735, 615, kWindowBack,
                                  Frame::Border::Single);
        if (r == layout.ownRow)
            Image6 = picture(frame, QStringLiteral("Image6"), "paper_current_section.png", layout.currentIconLeft, 240,
                             345, 270);
        else
            picture(frame, QString::fromLatin1(row.icon), "paper_section.png", 240, 240, 225, 225);
        Label* label = plainLabel(frame, QString::fromLatin1(row.label), QString::fromUtf8(row.caption), 600, 240, 3015,
                                  255, kWindowBack, kNavy);
        rows_[size_t(r)] = frame;
        labels_[size_t(r)] = label;
        *named[r] = label;
    }

    VScroll1 = new ScrollBar(this, QStringLiteral("VScroll1"));
    vb::place(VScroll1, 14520, layout.scrollTop, kScrollWidth, kScrollHeight);

    Frame4 = plainFrame(this, QStringLiteral("Frame4"), 11040, 9600, 3735, 495, kWhite, Frame::Border::None);
    auto swatch = [this](const char* name, int left, unsigned color) {
        return plainLabel(Frame4, QString::fromLatin1(name), QString(), left, 120, 255, 255, color, 0x80000012);
    };
    auto legend = [this](const char* name, const char* caption, int left) {
        return plainLabel(Frame4, QString::fromLatin1(name), QString::fromUtf8(caption), left, 120, 495, 255,
                          kHighlightedText, kNavy);
    };
    Label5 = swatch("Label5", 240, CurrentQuestionColor);
    Label6 = legend("Label6", "当前", 600);
    Label6->setAlignment(Qt::AlignCenter);
    Label7 = swatch("Label7", 1080, UnansweredQuestionColor);
    Label8 = legend("Label8", "未做", 1440);
    Label9 = swatch("Label9", 1920, AnsweredQuestionColor);
    Label10 = legend("Label10", "已做", 2280);
    Label79 = swatch("Label79", 2760, MarkedQuestionColor);
    Label80 = legend("Label80", "待查", 3120);

    for (const auto& [k, button] : Command9.items()) {
        const int index = k;
        connect(button, &QPushButton::clicked, this, [this, index] { Command9_Click(index); });
    }
    connect(Command8, &QPushButton::clicked, this, &SectionWindow::Command8_Click);
    connect(VScroll1, &ScrollBar::Change, this, &SectionWindow::VScroll1_Change);
}

Label* SectionWindow::addStem(const QString& name, int left, int top, int width, int height)
{
    auto* stem = plainLabel(Frame6, name, QString(), left, top, width, height, layout_.panelBack, 0x80000012);
    stem->setFont(vb::font(QStringLiteral("宋体"), 12));
    stem->setWordWrap(true);
    stem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return stem;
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
    showQuestion(layout_.firstQuestion + index);
}

void SectionWindow::Command8_Click()
{
    const int q = questionInHand();
    showAnalysis(q ? q : sheet().currentQuestion.number());
}

void SectionWindow::Form_Load()
{
    // The viewport takes the window's inner area less the scroll bar; the
    // card frame clips it to the band the rows leave free.
    const int viewWidth = layout_.width - kScrollWidth;
    const int viewHeight = layout_.height - kScrollHeight;
    vb::place(Picture1, 0, 0, viewWidth, viewHeight);
    vb::place(Picture2, 0, 0, kContentWidth, kContentHeight);
    VScroll1->move(twips::px(viewWidth), VScroll1->y());
    VScroll1->raise();
    VScroll1->setLargeChange(500);
    VScroll1->setSmallChange(200);
    VScroll1->setRange(0, 32767);
    VScroll1->setVisible(viewHeight < kContentHeight);
    Command8->setVisible(false);
    enterCandidateFolder(mockexam::candidateFolder());
    Command9(0)->setGraphicalBackColor(CurrentQuestionColor);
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

void SectionWindow::repaintCard()
{
    for (const auto& [k, button] : Command9.items())
        button->setGraphicalBackColor(button->text().isEmpty() ? UnansweredQuestionColor : AnsweredQuestionColor);
}

void SectionWindow::resetCard()
{
    for (const auto& [k, button] : Command9.items())
        button->setGraphicalBackColor(k == 0 ? CurrentQuestionColor : UnansweredQuestionColor);
}

QString storedLetters(int q)
{
    return q >= 0 && q < Module1::kRows ? sheet().chosenLetters[size_t(q)] : QString();
}

bool trainingMode()
{
    return forms::get<Form21>().Option2(0)->value();
}

void writeTile(int q, unsigned color)
{
    if (q < 1 || q > 44)
        return;
    const bool created = !forms::isLoaded<Form71>();
    vb::setBackColor(forms::get<Form71>().Label10(q), color);
    if (created)
        sheet().currentQuestion = q;
}

void recordVerdict(int q, judge::Verdict verdict)
{
    Module1::Store& s = sheet();
    s.paperVerdicts.record(q, verdict);
    if (q >= SingleChoiceSection.first && q <= SingleChoiceSection.last)
        s.singleChoiceScore = s.paperVerdicts.score(SingleChoiceSection);
    else if (q >= MultipleChoiceSection.first && q <= MultipleChoiceSection.last)
        s.multipleChoiceScore = s.paperVerdicts.score(MultipleChoiceSection);
    else if (q >= ClozeSection.first && q <= ClozeSection.last)
        s.clozeScore = static_cast<int16_t>(s.paperVerdicts.score(ClozeSection));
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

void enterCandidateFolder(const QString& folder)
{
    platform::FileSystem& fs = *platform::services().fileSystem;
    // Without a usable file system the bank load has said so once already.
    if (!fs.usable())
        return;
    QList<mockexam::FolderTrouble> trouble;
    if (!mockexam::setUpCandidateFolder(fs, folder, trouble))
        platform::services().messageBox->show({mockexam::folderTroubleText(trouble), mockexam::programTitle(),
                                               platform::Buttons::Ok, platform::Icon::Warning});
}

} // namespace paper
