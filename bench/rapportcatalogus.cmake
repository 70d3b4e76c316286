kwendel_bench(rapportcatalogus LIBS kw_reports_ui MAIN VENSTER)
