#pragma once
// PDF output of a macro run: the start opens a collection on the program's virtual PDF printer
// (device "PDFCreator"), every print job on that printer then adds its page to it, and the
// finish writes the collected pages as one file, through a temporary file and a rename.
//
//     QString name = "/reports/Part_$W1$.pdf";
//     modPDFCreator::PDFCreatorStart(name, 0, false, 0);   // .../Part_P12_2024-03-05-14-07-09.pdf
//     ... print pages on "PDFCreator" ...
//     modPDFCreator::PDFCreatorFinish(pagesCounted);
//
// The finish writes the pages the collection received; fewer than were printed for it is said in
// a message (a note in a macro run's report), none at all is "Error creating PDF 1!". The pages
// are collected in a private temporary file, every write checked, and the file takes its place
// only when whole: a failed write leaves an older file of that name as it was. A name with a
// time stamp never replaces a file (a taken one gets "-2", ...).
#include <QDateTime>
#include <QString>

#include <functional>

namespace modPDFCreator {

struct PdfNameParts {
    QString folder;     // up to and with the last separator; empty when there is none
    QString baseName;   // without ".pdf"
};

// Folder and base name of a wanted file name, the part-data placeholders replaced: the base is
// the text after the last "\" or "/" with every ".pdf" (lower case) removed; a name without a
// folder is cut at its first ".".
PdfNameParts SplitPdfFileName(const QString& FileName);
// "_YYYY-MM-DD-hh-mm-ss".
QString TimeStamp(const QDateTime& when);
// "1 page", "3 pages".
QString PagesText(int count);

// Prepares the PDF file: FileName may hold placeholders; when AskFileName, a save dialog is
// shown and a confirmed path comes back in FileName (no time stamp then; an unattended run asks
// nothing and uses the name given). A name without a folder goes to the user's documents folder.
// Its folder is made and must take the file: otherwise nothing is collected and the message is
// "Can't initialize PDFCreator." with the file and the reason.
void PDFCreatorStart(QString& FileName, int OpenWithProgram, bool AskFileName, int NoTimeStamp);
// The same, the message given back instead of shown (empty when the collection is open), for a
// macro run to report.
QString PDFCreatorStartOrWhy(QString& FileName, int OpenWithProgram, bool AskFileName, int NoTimeStamp);
// Writes the collected pages and closes the collection; PrintJobs is the number of prints
// made for the file since the start, each owing one page and the further sheets it began (0:
// nothing was counted; pages that reached the file are written all the same). A collection
// without pages writes no file. The new file is opened with the desktop's program when the
// start asked for it.
void PDFCreatorFinish(int PrintJobs);
// The same, but a file that could not be made is not shown in a box: the reason comes back
// (empty when the file was written or nothing was there to write), for the caller to report.
QString PDFCreatorFinishOrWhy(int PrintJobs);
// The file the open collection will write while it takes pages; empty when none does.
QString CollectedFile();
// A printer chosen while a file collects: the collection is set aside with its pages (jobs on
// the PDF printer write files of their own meanwhile) until ResumeCollection takes it up again
// or the finish closes it. ResumeCollection takes up the open collection when it was started
// for FileName (as the start left it); false otherwise.
void HoldCollection();
bool ResumeCollection(const QString& FileName);

// Test hooks: the clock of the time stamp and the opener of finished files; empty restores
// the defaults (the local time, the desktop's program).
void SetClock(std::function<QDateTime()> clock);
void SetOpener(std::function<void(const QString& path)> open);

} // namespace modPDFCreator
