#pragma once
// The kinds of object a heat network is edited from: each kind's object type, the name and
// image its tree items show, the icon behind the image and the command that adds one.

#include <memory>
#include <vector>

#include "converters/zulu/ZuluObject.h"
#include "platform/base/strings/CString.h"

namespace wl::zulu {

struct ObjectKind {
    long objType;
    const wchar_t* name;
    int image;
    UINT command;
    std::unique_ptr<zuluRunner::CZuluObject> (*make)(long id);
};

// The image of an item whose object a calculation error named.
inline constexpr int kErrorImage = 5;
inline constexpr long kSegmentType = 6;

// Source, node, consumer, pump station, pipe segment: command and image order.
const std::vector<ObjectKind>& ObjectKinds();
// The icons of the images, by image index, the error mark last.
const std::vector<UINT>& KindIcons();

const ObjectKind* KindOfType(long objType);
const ObjectKind* KindOfCommand(UINT command);
const ObjectKind* KindNamed(const CString& name);

// "Узел [12]".
CString ItemText(const ObjectKind& kind, long id);

}  // namespace wl::zulu
