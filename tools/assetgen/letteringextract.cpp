// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-lettering <font-dir> <out.cpp>
//
// Writes the outlines of the set's lettering, taken from the bold Liberation faces in <font-dir>,
// as the C++ data that yamanero-assetgen paints from (lettering.cpp). Run it only to change the
// lettering: the generator itself reads no font, so the pictures do not follow the fonts that a
// system happens to have. The file's header names the command that makes it again and the fonts
// it was made from: each file's SHA-256 sum and the Debian package, with its version, that
// installed it (as dpkg-query tells; none where dpkg does not know the file).

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// One entry of the extraction table. `name` becomes the identifier of a generated array, `file` is
// looked up inside the font directory, and `text` is read as Latin-1, so characters outside that
// set can't be used here.
struct Piece {
    const char* name;
    const char* file;
    const char* text;
};

// The names must match those in the `letteringOutline()` text that main() writes. A new piece also
// needs an enumerator in lettering.h and a case in that text, or its array is generated but never
// returned.
constexpr Piece kPieces[] = {
    {"kTitle", "LiberationSerif-Bold.ttf", "Yamanero"},
    {"kFiftyFifty", "LiberationSans-Bold.ttf", "50:50"},
    {"kYourScore", "LiberationSans-Bold.ttf", "Your Score"},
};

// The standard output of dpkg-query with `arguments`, or nothing where it fails or is not there.
QString dpkgQuery(const QStringList& arguments)
{
    QProcess query;
    query.start(QStringLiteral("dpkg-query"), arguments);
    if (!query.waitForFinished() || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput());
}

// The Debian package that installed the file at `path` and its version ("fonts-liberation2
// 2.1.5-1"), or nothing where dpkg does not know the file.
QString debianPackageOf(const QString& path)
{
    // "fonts-liberation2: /usr/share/fonts/...", after any lines about diversions.
    const QStringList lines = dpkgQuery({QStringLiteral("-S"), path}).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.endsWith(QStringLiteral(": ") + path) || line.startsWith(QStringLiteral("diversion ")))
            continue;
        const QString package = line.left(line.size() - path.size() - 2);
        const QString version = dpkgQuery({QStringLiteral("-W"), QStringLiteral("-f=${Version}"), package});
        return version.isEmpty() ? QString() : package + QLatin1Char(' ') + version;
    }
    return {};
}

// The header's account of the fonts read: where they come from, then "sum  path" for each, as
// sha256sum writes and checks it.
QString fontsRead(const QStringList& paths, bool* ok)
{
    QStringList packages;
    QString sums;
    for (const QString& path : paths) {
        QFile font(path);
        QCryptographicHash sum(QCryptographicHash::Sha256);
        if (!font.open(QIODevice::ReadOnly) || !sum.addData(&font)) {
            std::fprintf(stderr, "yamanero-lettering: cannot read %s\n", qPrintable(path));
            *ok = false;
            continue;
        }
        const QString package = debianPackageOf(path);
        if (!packages.contains(package))
            packages += package;
        sums += QStringLiteral("//   %1  %2\n").arg(QString::fromLatin1(sum.result().toHex()), path);
    }
    const QString from = packages.contains(QString())
        ? QStringLiteral("these font files (not all of them from a Debian package)")
        : QStringLiteral("the fonts of Debian's ") + packages.join(QStringLiteral(" and "));
    return QStringLiteral("// made from %1 (SHA-256 sum and file):\n").arg(from) + sums;
}

// Returns the C++ source of one array. On failure it sets `*ok` to false and it never sets it to
// true, so one flag can gather the result of several calls.
QString outline(const QString& fontDir, const Piece& piece, bool* ok)
{
    // A font that fails to load gives id -1; the family list is fetched before the check so that
    // one test covers both failures.
    const int id = QFontDatabase::addApplicationFont(QDir(fontDir).filePath(QString::fromLatin1(piece.file)));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        std::fprintf(stderr, "yamanero-lettering: cannot load %s from %s\n", piece.file, qPrintable(fontDir));
        *ok = false;
        return {};
    }
    // The font is requested by the family name the file itself reports. That name doesn't carry
    // the weight, so bold is asked for separately.
    QFont f(families.first());
    f.setBold(true);
    f.setPixelSize(1000);
    // Hinting would shift points to fit the pixel grid at this size, and the stored outline is
    // meant to be scaled.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    QPainterPath path;
    // The origin is the left end of the baseline. Qt's y axis points down, so the parts of letters
    // above the baseline have negative y.
    path.addText(0, 0, f, QString::fromLatin1(piece.text));
    if (path.fillRule() != Qt::OddEvenFill) {
        // lettering.cpp fills every outline by the odd-even rule, a new path's own.
        std::fprintf(stderr, "yamanero-lettering: the outline of %s is not an odd-even path\n", piece.text);
        *ok = false;
    }

    // %.17g gives each coordinate back exactly as it was read.
    QString out
        = QStringLiteral("// \"%1\" in %2\nconstexpr Element %3[] = {\n")
              .arg(QString::fromLatin1(piece.text), QString::fromLatin1(piece.file), QString::fromLatin1(piece.name));
    // A cubic curve takes three elements: the first control point with the curve type, then the
    // second control point and the end point as curve data. A move followed by one curve thus
    // gives four rows, and the generated `toPath()` relies on the three staying together.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        out += QString::asprintf("    {%d, %.17g, %.17g},\n", int(e.type), e.x, e.y);
    }
    return out + QStringLiteral("};\n\n");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: yamanero-lettering <font-dir> <out.cpp>\n");
        return 2;
    }
    const QString fontDir = QDir::cleanPath(QDir(args[1]).absolutePath());
    bool ok = true;
    QString data;
    QStringList fonts;
    for (const Piece& piece : kPieces) {
        data += outline(fontDir, piece, &ok);
        const QString font = QDir(fontDir).filePath(QString::fromLatin1(piece.file));
        if (!fonts.contains(font))
            fonts += font;
    }
    const QString provenance = fontsRead(fonts, &ok);
    if (!ok)
        return 1;

    QSaveFile file(args[2]);
    const QString text
        = QStringLiteral(
              // (Split, so that licence tools do not take these lines for this file's own.)
              "// SPDX"
              "-FileCopyrightText: 2010 Google Corporation\n"
              "// SPDX"
              "-FileCopyrightText: 2012 Red Hat, Inc.\n"
              "// SPDX"
              "-License-Identifier: OFL-1.1\n"
              "\n"
              "// The outlines of the set's lettering, glyph outlines of the bold Liberation faces (version 2,\n"
              "// under the SIL Open Font License 1.1) at a 1000-pixel em, baseline at y = 0. Written by\n"
              "// yamanero-lettering (tools/assetgen/letteringextract.cpp); not to be edited by hand. From the\n"
              "// top of the checkout, after make build:\n"
              "//   QT_QPA_PLATFORM=offscreen build/tools/assetgen/yamanero-lettering %1 tools/assetgen/lettering.cpp\n"
              "%2"
              "// The test lettering_matches_its_fonts makes it again where those fonts are installed.\n"
              "\n"
              "#include \"lettering.h\"\n"
              "\n"
              "#include <iterator>\n"
              "\n"
              "namespace assetgen {\n"
              "\n"
              "namespace {\n"
              "\n"
              "// One element of a QPainterPath: its type (move, line, curve, curve data) and its point.\n"
              "struct Element {\n"
              "    int type;\n"
              "    double x;\n"
              "    double y;\n"
              "};\n"
              "\n"
              "%3"
              "template <std::size_t N>\n"
              "QPainterPath toPath(const Element (&elements)[N])\n"
              "{\n"
              "    QPainterPath path;\n"
              "    for (std::size_t i = 0; i < N; ++i) {\n"
              "        const Element& e = elements[i];\n"
              "        if (e.type == QPainterPath::MoveToElement) {\n"
              "            path.moveTo(e.x, e.y);\n"
              "        } else if (e.type == QPainterPath::LineToElement) {\n"
              "            path.lineTo(e.x, e.y);\n"
              "        } else if (e.type == QPainterPath::CurveToElement && i + 2 < N) {\n"
              "            path.cubicTo(e.x, e.y, elements[i + 1].x, elements[i + 1].y, elements[i + 2].x, elements[i "
              "+ 2].y);\n"
              "            i += 2;\n"
              "        }\n"
              "    }\n"
              "    return path;\n"
              "}\n"
              "\n"
              "} // namespace\n"
              "\n"
              "QPainterPath letteringOutline(Lettering which)\n"
              "{\n"
              "    switch (which) {\n"
              "    case Lettering::Title:\n"
              "        return toPath(kTitle);\n"
              "    case Lettering::FiftyFifty:\n"
              "        return toPath(kFiftyFifty);\n"
              "    case Lettering::YourScore:\n"
              "        return toPath(kYourScore);\n"
              "    }\n"
              "    return {};\n"
              "}\n"
              "\n"
              "} // namespace assetgen\n")
              .arg(fontDir, provenance, data);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "yamanero-lettering: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
