// A core header that reaches for the widgets: the layer check must refuse it.
#include "widgets/message_boxes.h"
#include <QWidget>
