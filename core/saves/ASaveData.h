#pragma once

namespace campfire {

// Base of every save record. A record lists its members once, in document order, through a
// Visit template that the writer and the reader both walk:
//
//   struct StorageModelSave : ASaveData {
//       std::map<int, double> StorageItems;
//       template <class V> void Visit(V& v) {
//           v("stor", StorageItems);
//           ASaveData::Visit(v);  // inherited members last, so "fresh" ends the document
//       }
//   };
//
// The class name names the document (and the cache entry): renaming a record renames its
// document on players' phones.
class ASaveData {
public:
    virtual ~ASaveData() = default;

    // True on a record made by its constructor; a record read from a document gets false, so a
    // model seeds a record only when nothing could be read.
    bool FreshSave = true;

    template <class V>
    void Visit(V& v) {
        v("fresh", FreshSave);
    }
};

}  // namespace campfire
