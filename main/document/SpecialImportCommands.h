#pragma once
// The main window's menu entries of the scan, profile, XML, milling-path and RAB imports. Each
// asks for what it needs (a cancelled file dialog ends it silently), imports, and records its
// macro block where the import has one ("ImportKestrinScan", "ImportPRF", "ImportPivoraScan";
// the XML dialog records "LoadXMLExpDim" itself). A block is recorded only for an import that
// succeeded.
class QWidget;

namespace document {

void mnuImportKestrinMEA_Click(QWidget* owner);      // "Kestrin scan MEA"
void mnuImportPRF_Click(QWidget* owner);             // "Taylor Hobson PRF": also asks the density
void mnuImportSpecialPivora_Click(QWidget* owner);   // "PivoraScan File"
void mnuImportSpecialXMLExpDim_Click(QWidget* owner); // "XML (Export Dimension)": frmLoadXMLDimExp, modal
void mnuImportSpecialMTC_Click(QWidget* owner);      // "Milling Path (Circular)": frmMTCImport, modeless
void mnuImportSpecialRAB_Click(QWidget* owner);      // RAB files: frmLoadRAB, modal

} // namespace document
