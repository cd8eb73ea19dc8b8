/*
 * Turns the settings record into the bytes of the settings file and back, and supplies first-run
 * values and the version-change notice. One template, VisitFields, walks the fields in file order
 * and runs with three visitors: a writer that appends little-endian bytes, a reader that fills a
 * copy of the defaults until the bytes run out, and a sizer that adds up each field at its widest.
 * Because all three share that walk, a field added or moved there changes the writer, the reader
 * and the size limit together.
 */
#include "core/settings/settings_file.h"

#include "core/text/stored_text.h"

#include <QLocale>
#include <QtEndian>

#include <array>
#include <limits>

namespace {

// Visits every field in file order; the one place that order is written down,
// so writing and reading cannot drift apart. `Record` is const for writing.
template <typename Record, typename Io> void VisitFields(Record& r, Io& io) {
    io.field(r.WindowWidth);
    io.field(r.WindowHeight);
    io.field(r.WindowTop);
    io.field(r.WindowLeft);
    io.field(r.OnTop);
    io.field(r.EditorFontName);
    io.field(r.EditorTextColor);
    io.field(r.EditorBackColor);
    io.field(r.EditorFontSize);
    io.field(r.EditorBold);
    io.field(r.EditorItalic);
    io.field(r.UserName);
    io.field(r.UserEmail);
    io.field(r.ShowStartScreen);
    io.field(r.SnapDistance);
    io.field(r.LockPassword);
    // Each entry of RecentFiles is its own String field, written and read in the array's order.
    for (auto& file : r.RecentFiles)
        io.field(file);
    io.field(r.MainWindowState);
    io.field(r.SavedAt);
    io.field(r.SavedVersion);
    io.field(r.ShowToolbar);
    io.field(r.ShowStatusBar);
    io.field(r.ShowFileTabs);
    io.field(r.AutosaveOn);
    io.field(r.AutosaveMinutes);
    io.field(r.AutosaveMode);
}

// The String length prefix is a quint16, so 65535 bytes is the most one field can hold.
constexpr qsizetype kMaxStringBytes = std::numeric_limits<quint16>::max();
// As a little-endian qint16, true is written as the bytes FF FF and false as 00 00.
constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

// Copies the value's bytes in little-endian order whatever the host's order; e.g. a qint32 of 240
// is appended as F0 00 00 00.
template <typename T> void AppendLittleEndian(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

class RecordWriter {
public:
    void field(qint32 value) { AppendLittleEndian(m_bytes, value); }
    void field(bool value) { AppendLittleEndian(m_bytes, value ? kTrue : kFalse); }
    void field(quint8 value) { m_bytes.append(static_cast<char>(value)); }
    void field(const QString& value) {
        // EncodeStoredText is given kMaxStringBytes as its limit, which keeps the length within
        // the 16-bit prefix written next.
        const QByteArray text = EncodeStoredText(value, kMaxStringBytes);
        AppendLittleEndian(m_bytes, static_cast<quint16>(text.size()));
        m_bytes.append(text);
    }

    [[nodiscard]] QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads fields in turn until one is not there whole; from then on it leaves
// every field as it is, so the rest keep their defaults.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : m_bytes(bytes) {}

    void field(qint32& value) { read(value); }
    // The stored 16-bit value goes into a local first, so a missing field leaves value as it was;
    // any non-zero value, not only -1, reads as true.
    void field(bool& value) {
        qint16 stored = 0;
        if (read(stored))
            value = stored != 0;
    }
    void field(quint8& value) { read(value); }
    void field(QString& value) {
        quint16 length = 0;
        if (!read(length))
            return;
        // A length that runs past the end marks the reader failed without moving, so no later
        // field is read either.
        if (!available(length)) {
            m_failed = true;
            return;
        }
        value = DecodeStoredText(m_bytes.mid(m_pos, length));
        m_pos += length;
    }

private:
    // Once failed, nothing counts as available, which is what keeps every later field at its
    // default.
    [[nodiscard]] bool available(qsizetype count) const {
        return !m_failed && m_bytes.size() - m_pos >= count;
    }

    template <typename T> bool read(T& value) {
        if (!available(sizeof(T))) {
            m_failed = true;
            return false;
        }
        // qFromLittleEndian reads through a plain byte pointer, so a field needs no alignment
        // within the array.
        value = qFromLittleEndian<T>(m_bytes.constData() + m_pos);
        m_pos += sizeof(T);
        return true;
    }

    // A reference: the bytes given to the constructor must outlive the reader, as they do inside
    // DecodeSettings.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

// Counts the bytes of the longest record: each field at its widest.
class RecordSizer {
public:
    void field(qint32) { m_bytes += sizeof(qint32); }
    void field(bool) { m_bytes += sizeof(qint16); }
    void field(quint8) { m_bytes += sizeof(quint8); }
    // A String at its widest is its 2-byte length plus 65535 bytes, 65537 in all.
    void field(const QString&) { m_bytes += sizeof(quint16) + kMaxStringBytes; }

    [[nodiscard]] qint64 bytes() const { return m_bytes; }

private:
    qint64 m_bytes = 0;
};

constexpr quint8 kFirstRunFontSize = 10;
constexpr qint32 kFirstRunSnapDistance = 240;
constexpr qint32 kFirstRunAutosaveMinutes = 1;
constexpr ColorValue kBlack = RgbColor(0, 0, 0);
constexpr ColorValue kWhite = RgbColor(255, 255, 255);

} // namespace

QByteArray EncodeSettings(const SettingsRecord& settings) {
    RecordWriter writer;
    VisitFields(settings, writer);
    return writer.bytes();
}

SettingsRecord DecodeSettings(const QByteArray& bytes, const SettingsRecord& defaults) {
    // Starting from the defaults is what lets a short or older file keep the defaults for the
    // fields it lacks.
    SettingsRecord settings = defaults;
    RecordReader reader(bytes);
    VisitFields(settings, reader);
    return settings;
}

qint64 LongestSettingsFile() {
    RecordSizer sizer;
    // A default record is enough: the sizer reads no values, only the field types and the number
    // of RecentFiles entries.
    const SettingsRecord widest;
    VisitFields(widest, sizer);
    return sizer.bytes();
}

SettingsRecord FirstRunSettings(qint32 windowWidth, qint32 windowHeight,
                                const QString& appVersion) {
    // Fields not set here keep SettingsRecord's own defaults; the user's name and e-mail stay for
    // the wizard to fill in.
    SettingsRecord r;
    r.WindowWidth = windowWidth;
    r.WindowHeight = windowHeight;
    r.EditorFontName = FirstRunFontName;
    r.EditorTextColor = kBlack;
    r.EditorBackColor = kWhite;
    r.EditorFontSize = kFirstRunFontSize;
    r.ShowStartScreen = true;
    r.SnapDistance = kFirstRunSnapDistance;
    r.SavedVersion = appVersion;
    r.ShowToolbar = true;
    r.ShowStatusBar = true;
    r.ShowFileTabs = true;
    r.AutosaveMinutes = kFirstRunAutosaveMinutes;
    return r;
}

QString SavedAtText(const QDateTime& time) {
    // The C locale keeps the digits and separators fixed, so the stored text does not depend on
    // the locale the user runs.
    return QLocale::c().toString(time, QStringLiteral("MM-dd-yyyy HH:mm:ss"));
}

bool VersionChanged(const SettingsRecord& settings, const QString& appVersion) {
    return settings.SavedVersion != appVersion;
}

QString VersionNoticeText(const SettingsRecord& settings, const QString& appVersion) {
    // CR LF breaks the message after its first clause; SavedAt and SavedVersion are shown exactly
    // as the record holds them.
    return QStringLiteral("Od posledního spuštění programu došlo ke změně verze,\r\nnaposledy, ") +
           settings.SavedAt + QStringLiteral(", to byla ") + settings.SavedVersion +
           QStringLiteral(", nyní to je ") + appVersion + QStringLiteral(".");
}
