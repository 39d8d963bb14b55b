/*
 * Reads and writes zip archives held in memory, through libzip. Open wraps the caller's bytes in a
 * buffer source and has libzip check the archive's consistency; Read then looks an entry up, holds
 * its stated size against the caller's limit and unpacks it to the end. WriteZip goes the other
 * way: it lets libzip write into a growable buffer source, which it reads back once zip_close has
 * produced the archive. Failures return false, null or nullopt with a text in `error`.
 */
#include "engine/bundle/ZipArchive.h"

#include <zip.h>

namespace engine {
namespace {

// Copies the message before zip_error_fini, which may free the storage it points to.
std::string ErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// 1980-01-01, the earliest time a zip entry can hold.
constexpr time_t kFixedTime = 315532800;

}  // namespace

std::unique_ptr<ZipReader> ZipReader::Open(std::string_view bytes, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    if (bytes.empty()) {
        error = "empty archive";
        return nullptr;
    }
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    if (!source) {
        error = ErrorText(&ze);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!archive) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it and zip_discard releases it.
        zip_source_free(source);
        error = "not a readable zip archive: " + ErrorText(&ze);
        return nullptr;
    }
    zip_error_fini(&ze);
    return std::unique_ptr<ZipReader>(new ZipReader(archive));
}

ZipReader::~ZipReader() {
    zip_discard(archive_);
}

bool ZipReader::Has(const std::string& file) const {
    return zip_name_locate(archive_, file.c_str(), 0) >= 0;
}

bool ZipReader::Read(const std::string& file, std::uint64_t maxBytes, std::string& out,
                     std::string& error) const {
    zip_int64_t index = zip_name_locate(archive_, file.c_str(), 0);
    if (index < 0) {
        error = "missing file " + file;
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = "no size for " + file;
        return false;
    }
    // Tested before out.assign, so an oversized entry is refused without allocating room for it.
    if (st.size > maxBytes) {
        error = file + " is larger than allowed (" + std::to_string(st.size) + " bytes)";
        return false;
    }
    zip_file_t* f = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!f) {
        error = std::string("cannot open ") + file + ": " + zip_strerror(archive_);
        return false;
    }
    out.assign(st.size, '\0');
    zip_uint64_t got = 0;
    bool ok = true;
    // zip_fread may deliver less than asked, so the loop runs until the stated size is filled. A 0
    // here means the data ended early, a negative value an error.
    while (got < st.size) {
        zip_int64_t n = zip_fread(f, out.data() + got, st.size - got);
        if (n <= 0) {
            ok = false;
            break;
        }
        got += zip_uint64_t(n);
    }
    // One more read reaches the end, where the checksum is verified.
    char extra;
    // 0 is the expected end; 1 would mean the entry holds more than its stated size.
    if (ok && zip_fread(f, &extra, 1) != 0) ok = false;
    if (!ok) error = std::string("cannot read ") + file + ": " + zip_file_strerror(f);
    if (zip_fclose(f) != 0 && ok) {
        ok = false;
        error = "checksum or read error in " + file;
    }
    if (!ok) out.clear();
    return ok;
}

std::optional<std::string> WriteZip(const std::vector<std::pair<std::string, std::string>>& files,
                                    std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!buffer) {
        error = ErrorText(&ze);
        return std::nullopt;
    }
    // Keeps a reference of our own: zip_close and zip_discard drop the archive's, and the buffer
    // must survive that to be read back.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    if (!archive) {
        zip_source_free(buffer);
        error = ErrorText(&ze);
        return std::nullopt;
    }
    for (auto& [name, bytes] : files) {
        // The data is referenced, not copied; `files` outlives zip_close below.
        zip_source_t* s = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // A successful add hands the source to the archive, so it is freed by hand only when the
        // add fails. A name that occurs twice in `files` fails here, since ZIP_FL_OVERWRITE is not
        // given.
        zip_int64_t index = s ? zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (s) zip_source_free(s);
            error = std::string("cannot add ") + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            return std::nullopt;
        }
        zip_file_set_mtime(archive, zip_uint64_t(index), kFixedTime, 0);
    }
    if (zip_close(archive) != 0) {
        error = std::string("cannot finish archive: ") + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    std::string out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            out.resize(size_t(size));
            if (zip_source_read(buffer, out.data(), zip_uint64_t(size)) != size) out.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    // Even a zip without entries has a 22-byte end record, so an empty string means that the read
    // failed.
    if (out.empty()) {
        error = "cannot read the finished archive back";
        return std::nullopt;
    }
    zip_error_fini(&ze);
    return out;
}

}  // namespace engine
