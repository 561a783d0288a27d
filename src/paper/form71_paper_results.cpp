#include "paper/form71_paper_results.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/paper_frame.h"
#include "paper/paper_record.h"
#include "shared/question_steps.h"

using Module1::ClozeSection;
using Module1::FirstOperationQuestion;
using Module1::LastQuestion;
using Module1::MultipleChoiceSection;
using Module1::sheet;
using Module1::SingleChoiceSection;
using Module1::TypingQuestion;

namespace {

void setBold(Label* label, bool bold)
{
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

} // namespace

Form71::Form71()
{
    design({.caption = "无纸化考试模考结果", .width = 8985, .height = 6960});

    const struct {
        Frame** frame;
        const char* name;
        const char* caption;
        int left;
        int top;
        int width;
        int height;
        int first;
        int last;
    } sections[] = {
        // clang-format off
        {&Frame1, "Frame1", "单项选择题（20道题，每小题1分，共20分）", 120, 120, 6495, 1215,
         SingleChoiceSection.first, SingleChoiceSection.last},
        {&Frame2, "Frame2", "多项选择题（10道题，每小题2分，共20分）", 120, 1440, 6495, 855,
         MultipleChoiceSection.first, MultipleChoiceSection.last},
        {&Frame3, "Frame3", "完形填空题(5道题,每小题2分,共10分)", 120, 2400, 3255, 855,
         ClozeSection.first, ClozeSection.last},
        {&Frame9, "Frame9", "中文录入题（共10分）", 3480, 2400, 3135, 855,
         TypingQuestion, TypingQuestion},
        {&Frame8, "Frame8", "操作题（共8道题，每道小题5分，共40分）", 120, 3360, 6495, 735,
         FirstOperationQuestion, LastQuestion},
        // clang-format on
    };
    for (const auto& s : sections) {
        Frame* frame = *s.frame =
            forms::make<Frame>(this, QString::fromLatin1(s.name),
                               {.caption = QString::fromUtf8(s.caption), .at = {s.left, s.top, s.width, s.height}});
        // One row from the left at a pitch of 360; the single-choice frame
        // takes seventeen and puts the last three in a second row.
        for (int q = s.first; q <= s.last; ++q) {
            const int k = q - s.first;
            CONTROL_AT(Label10, q, frame, .caption = QString::number(q),
                       .at = {240 + 360 * (k % 17), 360 + 360 * (k / 17), 255, 255}, .back = exam::UntouchedTileColor,
                       .align = Qt::AlignCenter, .link = true);
        }
    }

    // The legend: a caption on white and a swatch of the colour it explains.
    declareLegend(this, 3975,
                  {exam::AttemptedColor, exam::UntouchedTileColor, exam::RightAnswerColor, exam::WrongAnswerColor});

    CONTROL(Frame7, this, .caption = "本次考试得分", .at = {120, 4200, 1935, 2655});
    static const forms::Design score{.at = {840, 0, 855, 375},
                                     .fore = appearance::Red,
                                     .font = appearance::font(QStringLiteral("黑体"), 15.75, true)};
    CONTROL(Label1, Frame7, .caption = "单选题：", .at = {120, 360, 735, 255});
    CONTROL(Label2, Frame7, .like = &score, .at = {840, 240, 855, 375});
    CONTROL(Label3, Frame7, .caption = "多选题：", .at = {120, 840, 735, 255});
    CONTROL(Label4, Frame7, .like = &score, .at = {840, 720, 855, 375});
    CONTROL(Label13, Frame7, .caption = "完形题：", .at = {120, 1320, 735, 255});
    CONTROL(Label12, Frame7, .like = &score, .at = {840, 1200, 855, 375});
    // The model steps of the operation tasks are in this window's own viewer.
    CONTROL(Label5, Frame7, .caption = "操作题考生可参考答案给自己打分（答案见右边试题分析）！",
            .at = {120, 1800, 1695, 735}, .wrap = true);

    CONTROL(Frame4, this, .caption = "试题分析", .at = {2160, 4200, 6735, 2655}, .back = appearance::White);
    CONTROL(Text2, Frame4, .at = {120, 240, 6495, 1455}, .locked = true);
    CONTROL(Label106, Frame4, .caption = "说明：单击上面的题号标签可迅速看到该题的内容和分析。",
            .at = {120, 1920, 2895, 375}, .back = appearance::LightCyan, .fore = appearance::Maroon, .wrap = true);
    CONTROL(Frame5, Frame4, .at = {3240, 1680, 2175, 735}, .back = appearance::White);
    CONTROL_AT(cmd, 0, Frame5, .caption = "上一题", .at = {120, 240, 855, 375});
    CONTROL_AT(cmd, 1, Frame5, .caption = "下一题", .at = {1200, 240, 855, 375});
    CONTROL(Command5, Frame4, .caption = "返回", .at = {5640, 1920, 735, 375},
            .font = appearance::font(QStringLiteral("宋体"), 9));

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);

    on(Label10, &Form71::Label10_Click);
    on(cmd, &Form71::cmd_Click);
    on(Command5, &Form71::Command5_Click);
}

QString Form71::ReviewText(int q)
{
    Module1::Store& s = sheet();
    const QString crlf = QStringLiteral("\r\n");
    const QString analysis = QStringLiteral("试题分析：") + s.AnalysisText()[q].text();
    if (Module1::isOperationQuestion(q))
        return s.QuestionStem()[q].text() + crlf + analysis;
    if (q < SingleChoiceSection.first || q > ClozeSection.last)
        return QString();
    QString text = s.QuestionStem()[q].text() + crlf;
    const int options = q <= SingleChoiceSection.last ? 4 : 5;
    for (int i = 0; i < options; ++i)
        text += s.column(Module1::Column(int(Module1::Column::OptionA) + i))[q].text() + crlf;
    return text + QStringLiteral("正确答案：") + s.AnswerKey()[q].text() + crlf + analysis;
}

void Form71::review(int q)
{
    const QString text = ReviewText(q);
    if (!text.isNull())
        Text2->setText(text);
}

void Form71::Form_Load()
{
    review(1);
}

void Form71::Label10_Click(int index)
{
    for (const auto& [q, tile] : Label10.items())
        setBold(tile, false);
    if (index == TypingQuestion)
        return;
    sheet().currentQuestion = index;
    setBold(Label10(index), true);
    review(index);
}

void Form71::cmd_Click(int index)
{
    Module1::Store& s = sheet();
    s.currentQuestion = questions::step(s.currentQuestion.number(), questions::pressOf(index), LastQuestion,
                                        QStringLiteral("请单击“下一题”按钮。"), QStringLiteral("试题完毕！"));
    review(s.currentQuestion.number());
}

void Form71::Command5_Click()
{
    sheet().currentQuestion = 0;
    Hide();
    Unload();
    forms::get<Form21>().Show();
}
