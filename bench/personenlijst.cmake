kwendel_bench(personenlijst LIBS kw_windows_ui)
