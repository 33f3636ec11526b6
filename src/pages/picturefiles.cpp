#include "pages/picturefiles.h"

#include "pages/picture.h"
#include "platform/nativefile.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

#include <dirent.h>

namespace {

// Enough for every picture of both ears and the logo; a folder of hostile
// pictures cannot take more memory than this.
constexpr int kMaxPictures = 48;
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
constexpr int kMaxFolders = 8;
constexpr qsizetype kMaxNameBytes = 64;
constexpr char kPictureSuffix[] = ".bmp";

struct Picture {
    NativeFile::FileStamp stamp;
    // Changed so shortly before it was read that a later change may have
    // kept its stamp: the next look reads it again.
    bool recent = false;
    size_t contents = 0; // the hash of the bytes it was decoded from
    DecodedPicture decoded;
    quint64 lastUse = 0;
};

struct Listing {
    NativeFile::FileStamp stamp;
    bool recent = false;
    // Each picture file's name in lower case, and the names in the folder that give it, sorted.
    QHash<QByteArray, QList<QByteArray>> names;
    quint64 lastUse = 0;
};

template <class Map>
void DropLeastUsed(Map& map)
{
    auto oldest =
        std::min_element(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
    if (oldest != map.end())
        map.erase(oldest);
}

Listing ListFolder(const QByteArray& folder, const NativeFile::FileStamp& stamp)
{
    Listing listing;
    // A name that comes or goes while the folder is read changes its stamp:
    // the next look lists it again.
    listing.stamp = stamp;
    listing.recent = stamp.IsRecent();
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return listing;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const QByteArray lower = name.toLower();
        if (name.size() <= kMaxNameBytes && lower.endsWith(kPictureSuffix))
            listing.names[lower] << name;
    }
    ::closedir(dir);
    for (QList<QByteArray>& names : listing.names)
        std::sort(names.begin(), names.end());
    return listing;
}

class Cache {
public:
    DecodedPicture Load(const QString& path);
    QString Find(const QString& folder, const QString& name);

private:
    // The folder's picture names as the folder holds them now; none when it is not a folder.
    const Listing* CurrentListing(const QString& folder);
    void KeepWithinBounds();

    QMutex m_mutex;
    QHash<QString, Picture> m_pictures;
    QHash<QString, Listing> m_listings;
    quint64 m_uses = 0;
};

DecodedPicture Cache::Load(const QString& path)
{
    const std::optional<NativeFile::FileStamp> now = NativeFile::StampOf(path);
    QMutexLocker lock(&m_mutex);
    auto known = m_pictures.find(path);
    if (now && known != m_pictures.end() && known->stamp == *now && !known->recent) {
        known->lastUse = ++m_uses;
        return known->decoded;
    }
    QByteArray bytes;
    NativeFile::FileStamp read;
    if (!now
        || NativeFile::ReadWhole(path, bytes, nullptr, PictureFiles::kMaxFileBytes, &read)
            != NativeFile::ReadResult::Read) {
        m_pictures.remove(path);
        return {};
    }
    const size_t contents = qHash(bytes);
    // Written again with the same bytes: the picture decoded from them stays.
    const bool same = known != m_pictures.end() && known->contents == contents;
    Picture& picture = m_pictures[path];
    if (!same)
        picture.decoded = CPicture::Decode(bytes);
    picture.stamp = read;
    picture.recent = read.IsRecent();
    picture.contents = contents;
    picture.lastUse = ++m_uses;
    const DecodedPicture decoded = picture.decoded;
    KeepWithinBounds();
    return decoded;
}

void Cache::KeepWithinBounds()
{
    for (;;) {
        qint64 bytes = 0;
        for (const Picture& picture : std::as_const(m_pictures))
            bytes += picture.decoded.image.sizeInBytes();
        if (m_pictures.size() <= kMaxPictures && bytes <= kMaxPictureBytes)
            break;
        DropLeastUsed(m_pictures);
    }
    while (m_listings.size() > kMaxFolders)
        DropLeastUsed(m_listings);
}

const Listing* Cache::CurrentListing(const QString& folder)
{
    const std::optional<NativeFile::FileStamp> now = NativeFile::FolderStampOf(folder);
    if (!now) {
        m_listings.remove(folder);
        return nullptr;
    }
    auto listing = m_listings.find(folder);
    if (listing != m_listings.end() && listing->stamp == *now && !listing->recent) {
        listing->lastUse = ++m_uses;
        return &*listing;
    }
    Listing fresh = ListFolder(FileName::Encode(folder), *now);
    fresh.lastUse = ++m_uses;
    m_listings.insert(folder, std::move(fresh));
    KeepWithinBounds();
    return &*m_listings.find(folder);
}

QString Cache::Find(const QString& folder, const QString& name)
{
    const QString exact = folder + u'/' + name;
    if (NativeFile::StampOf(exact))
        return exact;
    QList<QByteArray> candidates;
    {
        QMutexLocker lock(&m_mutex);
        if (const Listing* listing = CurrentListing(folder))
            candidates = listing->names.value(FileName::Encode(name).toLower());
    }
    for (const QByteArray& candidate : std::as_const(candidates)) {
        const QString path = folder + u'/' + FileName::Decode(candidate);
        if (NativeFile::StampOf(path))
            return path;
    }
    return {};
}

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

}

namespace PictureFiles {

DecodedPicture Load(const QString& path)
{
    return TheCache().Load(path);
}

QString Find(const QString& folder, const QString& name)
{
    return TheCache().Find(folder, name);
}

}
