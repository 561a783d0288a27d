#pragma once
#include "common/forms/controls.h"
#include <array>

// The legend of a paper's results window, "说明": four rows top to bottom,
// each a caption on white and a swatch of the tile colour it explains
// (attempted, untouched, right, wrong).
struct ResultsLegend {
    Frame* Frame6 = nullptr;
    Label* Label8 = nullptr; // 已做试题：
    Label* Label9 = nullptr;
    Label* Label11 = nullptr; // 未做试题：
    Label* Label63 = nullptr;
    Label* Label7 = nullptr; // 做对试题：
    Label* Label65 = nullptr;
    Label* Label6 = nullptr; // 做错试题：
    Label* Label67 = nullptr;

    // colours: attempted, untouched, right, wrong. height: the frame's, twips.
    void declareLegend(QWidget* window, int height, const std::array<unsigned, 4>& colours);
};
