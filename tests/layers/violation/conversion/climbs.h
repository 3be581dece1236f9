// A core header that reaches for the widgets: the layer check must refuse it. Its include
// of files/ stands behind the library's link to files/, which stays allowed.
#include "files/output_file.h"
#include "widgets/message_boxes.h"
#include <QWidget>
