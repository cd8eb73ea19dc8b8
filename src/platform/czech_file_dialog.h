#pragma once

class QFileDialog;

// Qt's own file dialog takes its texts from Qt's Czech catalogue, but its list
// of files names types, sizes and dates by the system's language, which need
// not be Czech. Makes the dialog's list speak Czech in every column, wide
// enough for Czech names and dates. A dialog that shows the desktop's own
// window instead is left alone.
void ListFilesInCzech(QFileDialog& dialog);
