/*
 * Converts between stored Windows-1252 bytes and in-memory UTF-8 through Qt's named converters.
 * Decoding reuses one QStringDecoder per description. Encoding builds a fresh encoder per call and
 * reports an unmappable character as no result.
 */
#include "forms/description/text_codec.h"

#include <QByteArrayView>
#include <QString>
#include <QStringEncoder>
#include <stdexcept>

namespace forms {

Windows1252Decoder::Windows1252Decoder() : decoder_("windows-1252") {
    if (!decoder_.isValid()) {
        throw std::runtime_error("the Windows-1252 text decoder is not available");
    }
}

std::string Windows1252Decoder::decode(Bytes bytes) {
    // An empty text returns at once, without touching the decoder.
    if (bytes.empty()) {
        return {};
    }
    // Each text stands alone: nothing of the text before carries over.
    decoder_.resetState();
    const QString text = decoder_.decode(
        QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    return text.toStdString();
}

std::optional<std::string> encodeWindows1252(std::string_view utf8) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid()) {
        throw std::runtime_error("the Windows-1252 text encoder is not available");
    }
    const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    // hasError is set when some character has no Windows-1252 byte; the caller gets nothing rather
    // than altered text.
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

} // namespace forms
