#pragma once

#include "pack_view/pack_contents.h"

class QGroupBox;
class QWidget;

namespace tovrin {

// The head of a pack: the insurer (registration number, INN, KPP, name), the pack's number
// and date, the kind and the period, and a table of the pack line's totals beside the sums
// over the records, a difference marked. The table is named "Totals", its labels "Insurer"
// and "Pack".
QGroupBox* MakeHeadPanel(const pack_view::PackContents& contents, QWidget* parent);

}  // namespace tovrin
