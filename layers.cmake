# The layers from the bottom up, each folder with the project folders and Qt modules it may
# include. The one list of them: the build adds the folders in this order, the layer test
# holds every include and link to it, and scripts/tidy.sh checks these folders' sources and
# headers.
set(TOVRIN_LAYERS files record_text format_rules company_table settings record_check conversion
                  pack_view report adv61 widgets pack_window results preview app cli)
# The layers built only with the windows (TOVRIN_GUI).
set(TOVRIN_GUI_LAYERS report adv61 widgets pack_window results preview app)

set(tovrin_core files record_text format_rules company_table settings record_check conversion)
set(files_may         files                                                   QtCore)
set(record_text_may   files record_text                                       QtCore)
set(format_rules_may  files record_text format_rules                          QtCore)
set(company_table_may files record_text company_table                         QtCore)
set(settings_may      files record_text settings                              QtCore)
set(record_check_may  files record_text format_rules record_check             QtCore)
set(conversion_may    ${tovrin_core}                                          QtCore)
set(pack_view_may     ${tovrin_core} pack_view                               QtCore)
set(report_may        ${tovrin_core} report                                   QtCore QtGui)
set(adv61_may         ${tovrin_core} report adv61                             QtCore QtGui)
set(widgets_may       ${tovrin_core} widgets                                  QtCore QtGui QtWidgets)
set(pack_window_may   ${tovrin_core} pack_view widgets pack_window           QtCore QtGui QtWidgets)
set(results_may       ${tovrin_core} pack_view widgets pack_window results    QtCore QtGui QtWidgets)
set(preview_may       ${tovrin_core} report adv61 widgets preview             QtCore QtGui QtWidgets QtPrintSupport)
set(app_may           ${tovrin_core} pack_view report adv61 widgets pack_window results preview app
                      QtCore QtGui QtWidgets QtPrintSupport)
set(cli_may           ${tovrin_core} report adv61 cli                         QtCore QtGui)
