#include "paper/form71_paper_results.h"
#include "common/forms/declare.h"
#include "paper/paper_frame.h"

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
        {&Frame1, "Frame1", "单项选择题（20道题，每小题1分，共20分）", 120, 120, 6495, 1215, 1, 20},
        {&Frame2, "Frame2", "多项选择题（10道题，每小题2分，共20分）", 120, 1440, 6495, 855, 21, 30},
        {&Frame3, "Frame3", "完形填空题(5道题,每小题2分,共10分)", 120, 2400, 3255, 855, 31, 35},
        {&Frame9, "Frame9", "中文录入题（共10分）", 3480, 2400, 3135, 855, 36, 36},
        {&Frame8, "Frame8", "操作题（共8道题，每道小题5分，共40分）", 120, 3360, 6495, 735, 37, 44},
    };
    for (const auto& s : sections) {
        Frame* frame = *s.frame = forms::make<Frame>(
            this, QString::fromLatin1(s.name), {.caption = QString::fromUtf8(s.caption), .at = {s.left, s.top, s.width, s.height}});
        // One row from the left at a pitch of 360; the single-choice frame
        // takes seventeen and puts the last three in a second row.
        for (int q = s.first; q <= s.last; ++q) {
            const int k = q - s.first;
            CONTROL_AT(Label10, q, frame, .caption = QString::number(q),
                       .at = {240 + 360 * (k % 17), 360 + 360 * (k / 17), 255, 255}, .back = paper::UntouchedTileColor,
                       .align = Qt::AlignCenter);
        }
    }
}
