#include "platform/czech_file_dialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMimeDatabase>
#include <QMutex>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QLocale Czech(QLocale::Czech, QLocale::CzechRepublic);

// The Czech name of a file type from the desktop's type database, the same
// files Qt reads its own names from; empty when the database has none.
QString CzechTypeName(const QString& typeName) {
    QFile file(QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                      u"mime/"_s + typeName + u".xml"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"comment"_s &&
            xml.attributes().value(u"xml:lang"_s) == u"cs"_s)
            return xml.readElementText();
    return {};
}

// Names the type of each file in Czech. It is asked from the thread that
// reads the folder, so the names found are kept under a lock.
class CzechFileTypes : public QFileIconProvider {
public:
    // Folders, pipes and devices too have a type of their own there.
    QString type(const QFileInfo& info) const override {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
        const QMutexLocker lock(&m_lock);
        auto known = m_names.constFind(type.name());
        if (known == m_names.cend())
            known = m_names.insert(type.name(), CzechTypeName(type.name()));
        return known->isEmpty() ? QFileIconProvider::type(info) : *known;
    }

private:
    mutable QMutex m_lock;
    mutable QHash<QString, QString> m_names;
};

QString CzechFileSize(qint64 bytes) {
    if (bytes >= 1024)
        return Czech.formattedDataSize(bytes);
    const QString unit = bytes == 1                 ? u"bajt"_s
                         : bytes >= 2 && bytes <= 4 ? u"bajty"_s
                                                    : u"bajtů"_s;
    return QString::number(bytes) + u' ' + unit;
}

enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

// Shows the sizes and dates of the files in Czech.
class CzechSizesAndDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn && files->lastModified(file).isValid())
            return Czech.toString(files->lastModified(file), QLocale::ShortFormat);
        if (index.column() == SizeColumn && !files->isDir(file))
            return CzechFileSize(files->size(file));
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens the columns to Czech texts of usual length, and the dialog to show them.
void FitColumns(QFileDialog& dialog, QTreeView& list) {
    const QFontMetrics metrics(list.font());
    const int margin = metrics.horizontalAdvance(u"MM"_s);
    QHeaderView& header = *list.header();
    const QString widest[] = {u"wwwwwwwwwwwwwwwwwwwwwwwwww"_s, u"1023 bajtů"_s,
                              u"prostý textový dokument"_s, u"28.12.26 20:58"_s};
    int width = 0;
    for (int column = NameColumn; column <= DateColumn; ++column) {
        header.resizeSection(column, metrics.horizontalAdvance(widest[column]) + margin);
        width += header.sectionSize(column);
    }
    // Besides the list: the side bar of places, about as wide as 180 pixels.
    const QSize wanted = dialog.sizeHint().expandedTo({width + 3 * margin + 180, 0});
    const QScreen* screen = dialog.screen();
    dialog.resize(screen ? wanted.boundedTo(screen->availableSize()) : wanted);
}

} // namespace

void ListFilesInCzech(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(u"treeView"_s);
    if (list == nullptr)
        return;
    dialog.setProxyModel(new CzechSizesAndDates(&dialog));
    // Asked by threads that may outlive any one dialog: one for the program's life.
    static auto* const types = new CzechFileTypes;
    dialog.setIconProvider(types);
    FitColumns(dialog, *list);
}
