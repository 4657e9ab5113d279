' Saves scans of the part program to a CSV file: argument 1 the scan names joined by ",",
' argument 2 the output file, argument 3 the columns (XM, YM, ZM measured position; I, J, K
' measured direction; T deviation). First line "SCAN," and the columns, then one line per point
' with the scan name and the values, "." as decimal sign.
Sub Main(scans, outputFile, columns)
    WriteScans outputFile, scans, "SCAN," & columns
End Sub
