#pragma once

#include "conversion/manual_requisites.h"
#include "files/system_calls.h"

#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class UserInterface;

// The insurer's INN and KPP as "INN,KPP," in code page 866: from the first record of the
// company table (`programDir`/TABL/FIRMA.DBF, "0" for an empty value) as the table stores them;
// when the table cannot be read, whatever the reason, the user is asked through `ui` (which is
// given that reason) and the typed values are returned in code page 866. `typed` holds the
// values typed before in this run (code page 1251), kept when the dialog is closed without OK,
// and gets those typed now. Throws ConversionFailure, naming the value and where it came from,
// when a value holds a byte that would change the shape of the record (RequisiteFlaw).
std::string GetInsurerRequisites(const std::string& programDir, UserInterface& ui,
                                 std::optional<ManualRequisites>& typed);

// The same requisites one by one, with where each came from, for the conversion's check.
struct InsurerRequisites {
    std::string Inn;  // code page 866, as written into line 2
    std::string Kpp;
    // UTF-8: "из таблицы …/TABL/FIRMA.DBF, поле INN", "введён вручную", or what became of the
    // dialog closed without OK.
    std::string InnOrigin;
    std::string KppOrigin;
    std::string Text() const { return Inn + "," + Kpp + ","; }
};
// The company table is looked for and read through `sys`.
InsurerRequisites ReadInsurerRequisites(const std::string& programDir, UserInterface& ui,
                                        std::optional<ManualRequisites>& typed,
                                        const SystemCalls& sys = RealSystemCalls());

// What in a requisite would change the shape of the line it goes into (a comma adds a
// field; CR, LF and byte 26 end the line or the file; NUL is no text), said as the object
// of "содержит" ("запятую"); nullopt for a sound value.
std::optional<std::string> RequisiteFlaw(std::string_view value);

// A requisite shown in a message, its control bytes made visible: "77[LF]01".
std::string ShownRequisite(std::string_view value);

}  // namespace tovrin
