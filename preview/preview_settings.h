#pragma once

namespace tovrin::preview {

enum class ZoomMode { Percent, PageWidth, WholePage, TwoPages };

// What one preview window hands to the next in the same run: the zoom and the last scroll
// positions. The caller owns it for the run.
struct PreviewSettings {
    ZoomMode zoomMode = ZoomMode::Percent;
    double zoomFactor = 1.0;  // at 1.0 one layout unit is one screen pixel
    int scrollX = 0;
    int scrollY = 0;
};

}  // namespace tovrin::preview
