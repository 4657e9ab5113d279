' Zolvane call-back: starts Zolvane of this folder; argument 1 is "/macro=" and the macro to play
' (or empty), arguments 2 to 8 are the part name, drawing, order, part number, operator, note and
' name taken from the part program.
Sub Main(macro, partName, drawing, order, partNumber, operator, note, name)
    Run ProgramFolder & "Zolvane", macro
End Sub
