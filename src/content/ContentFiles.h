#pragma once
// The plain copies of content in the working folder: the pictures
// deciphered at start-up, and the clean-up of plain tables, plain pictures
// and temporary copies when the program ends.
//
// Enciphered pictures are the "images/*.jpg" files whose name contains the
// lower-case "(e)"; a picture named with "(E)" in capitals is neither
// deciphered nor deleted. Enciphered pictures are read from the content
// folder, plain copies made and deleted in the working folder
// (ApplicationFolder.h); names are resolved without regard to case.

#include <QString>

#include <functional>

class TempFileList;

// Deciphers one content file: (enciphered source, plain destination).
using DecryptFunction = std::function<void(const QString& source, const QString& destination)>;

// Told the full path of a plain file that could not be deleted. The content
// layer has no windows; the main window shows the notice.
using UndeletableFileFunction = std::function<void(const QString& path)>;

// True for a picture name that marks an enciphered picture.
bool isEncipheredPictureName(const QString& fileName);

// The plain name of an enciphered picture: the first "(e)" removed, matched
// without regard to case ("btnTips(e).jpg" -> "btnTips.jpg").
QString plainPictureName(const QString& fileName);

// Deciphers every enciphered picture into its plain name in the same folder.
// An existing plain picture that cannot be deleted first goes to
// `reportUndeletable` (which shows "Unable to delete: " + its path), and the
// deciphering is tried all the same. Errors of `decrypt` are not caught.
// Pending events run after each picture.
void DecryptImages(const DecryptFunction& decrypt, const UndeletableFileFunction& reportUndeletable);

// Deletes every "images/*.jpg" whose name contains no "(e)" in any case,
// ignoring failures; pending events run after each entry.
//
// The plain tables and pictures are shared by every run of the program
// from this working folder: while another run uses the folder, this
// function and deletePlainTables leave them alone (RunRecords.h), and the
// last run to end removes them.
void DeletePlainImages();

// Deletes the plain tables when the user leaves, the catalogue's list in its
// order (ContentCatalog::plainTablesDeletedAtExit), each on its own,
// ignoring failures.
void deletePlainTables();

// Deletes the catalogue's leftover text in the working folder if it exists.
void deleteTempText();

// The plain tables, the plain pictures and "Temp.txt", without running
// events, as a run that ends abruptly (or the next start after a run that
// died) removes them. Not guarded: the caller knows no other run uses them.
void deleteSharedPlainCopies();

// The clean-up when the main window goes: "Temp.txt", the plain pictures,
// then every file on `tempFiles` (the list is emptied).
void cleanUpAtExit(TempFileList& tempFiles);
