#include "FontSubset.h"

#include <hb-subset.h>

#include <memory>
#include <stdexcept>

namespace resgen {

namespace {

template <class T, void (*destroy)(T*)>
struct Releaser {
  void operator()(T* p) const { destroy(p); }
};
using Blob = std::unique_ptr<hb_blob_t, Releaser<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Releaser<hb_face_t, hb_face_destroy>>;
using Input = std::unique_ptr<hb_subset_input_t, Releaser<hb_subset_input_t, hb_subset_input_destroy>>;

}  // namespace

std::string subsetFont(const std::string& fontBytes, unsigned face, const std::u32string& characters) {
  Blob blob(hb_blob_create(fontBytes.data(), static_cast<unsigned>(fontBytes.size()), HB_MEMORY_MODE_READONLY,
                           nullptr, nullptr));
  if (face >= hb_face_count(blob.get()))
    throw std::runtime_error("the font has no face " + std::to_string(face));
  Face source(hb_face_create(blob.get(), face));
  Input input(hb_subset_input_create_or_fail());
  if (!input) throw std::runtime_error("no memory for the font's subset");
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (char32_t c : characters) hb_set_add(unicodes, static_cast<hb_codepoint_t>(c));
  Face subset(hb_subset_or_fail(source.get(), input.get()));
  if (!subset) throw std::runtime_error("the font could not be cut down");
  Blob result(hb_face_reference_blob(subset.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(result.get(), &length);
  if (!data || length == 0) throw std::runtime_error("the font's subset is empty");
  return std::string(data, length);
}

std::string subsetterVersion() { return std::string("harfbuzz ") + hb_version_string(); }

}  // namespace resgen
