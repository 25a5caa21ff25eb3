#include "forms/description/text_codec.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace forms {

std::string decodeWindows1252(Bytes bytes) {
    if (bytes.empty()) {
        return {};
    }
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) {
        throw std::runtime_error("the Windows-1252 text decoder is not available");
    }
    const QString text = decoder.decode(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    return text.toStdString();
}

std::optional<std::string> encodeWindows1252(std::string_view utf8) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) {
        throw std::runtime_error("the Windows-1252 text encoder is not available");
    }
    const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

} // namespace forms
