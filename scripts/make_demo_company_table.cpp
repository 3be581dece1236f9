// Writes a company table FIRMA.DBF with one sample company, laid out as the companion
// program keeps it (dBASE III, Clipper-wide name field, text in code page 866), so that the
// report and the requisites can be tried without the companion program.
//
// Usage: tovrin-make-demo-table OUTPUT_PATH

#include "tests/support/dbf_fixture.h"
#include "tests/support/temp_folder.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using tovrin::test::Cp866;
    if (argc != 2) {
        std::cerr << "Использование: tovrin-make-demo-table ПУТЬ_К_FIRMA.DBF\n";
        return 2;
    }
    try {
        const tovrin::test::DbfTable table{
            {{"REG_PF", 14},
             {"INN", 12},
             {"KOD_PRICH", 9},
             // Wider than 255 bytes: stored the Clipper way, which the reader must honour.
             {"NAME", 300},
             {"DOLJ", 40},
             {"DOLJ_DIR", 40},
             {"FIO_DIR", 40},
             {"SURNAME", 30},
             {"NAME2", 20},
             {"PATRON", 30}},
            {{"087-001-012345", "7712345671", "771201001",
              Cp866("Общество с ограниченной ответственностью \"Северная звезда\""), Cp866("Главный бухгалтер"),
              Cp866("Генеральный директор"), Cp866("Смирнов А.В."), Cp866("Кузнецова"), Cp866("Елена"),
              Cp866("Петровна")}},
            {}};
        const std::string bytes = tovrin::test::DbfBytes(table);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::cerr << "Не удалось записать " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
