/*
 * Lays out four legend rows inside one frame, 480 twips apart, each pairing a caption with a
 * swatch that takes the next entry of `colours`.
 */
#include "shared/results_legend.h"
#include "common/forms/declare.h"

void ResultsLegend::declareLegend(QWidget* window, int height, const std::array<unsigned, 4>& colours)
{
    const forms::Design legend{.back = appearance::White};
    const forms::Design swatch{.border = true};
    // Created first because the labels are its children and are placed relative to it. Only the
    // frame follows `height`; the rows are fixed and the last ends at 1920 + 255 = 2175, so a
    // smaller height would cut it off.
    CONTROL(Frame6, window, .caption = "说明", .at = {6720, 120, 2175, height});
    CONTROL(Label8, Frame6, .like = &legend, .caption = "已做试题：", .at = {240, 480, 975, 255});
    CONTROL(Label9, Frame6, .like = &swatch, .at = {1320, 480, 375, 255}, .back = colours[0]);
    CONTROL(Label11, Frame6, .like = &legend, .caption = "未做试题：", .at = {240, 960, 975, 255});
    CONTROL(Label63, Frame6, .like = &swatch, .at = {1320, 960, 375, 255}, .back = colours[1]);
    CONTROL(Label7, Frame6, .like = &legend, .caption = "做对试题：", .at = {240, 1440, 975, 255});
    CONTROL(Label65, Frame6, .like = &swatch, .at = {1320, 1440, 375, 255}, .back = colours[2]);
    CONTROL(Label6, Frame6, .like = &legend, .caption = "做错试题：", .at = {240, 1920, 975, 255});
    CONTROL(Label67, Frame6, .like = &swatch, .at = {1320, 1920, 375, 255}, .back = colours[3]);
}
