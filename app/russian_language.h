#pragma once

namespace tovrin {

// The program speaks Russian only, whatever the user's locale: Qt's own texts (its file
// dialogs, standard buttons, context menus) come from Qt's Russian translation, and Qt's
// default locale is Russian, so that its dialogs write numbers and dates the Russian way.
// Needs the application object; the translation stays installed while that object lives.
// False when Qt's Russian translation is not installed (the texts then stay English).
bool SpeakRussian();

}  // namespace tovrin
