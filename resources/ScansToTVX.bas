' Saves scans of the part program as a Travex point file: argument 1 the scan names joined by
' ",", argument 2 the output file. Each scan is a block "$ELE (NAM=name,TYP=APT)", rows
' x, y, z, i, j, k, deviation of the measured points, and "$END".
Sub Main(scans, outputFile, columns)
    WriteTravex outputFile, scans
End Sub
