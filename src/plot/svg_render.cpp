#include "plot/svg_render.hpp"

#include <cctype>
#include <new>

#if KELVA_RENDERING
#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#endif

namespace kelva::plot {

namespace {

// "PNG", "PDF": as a message names the format.
std::string upper_name(PictureFormat format) {
  std::string name = format_name(format);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

#if KELVA_RENDERING

// The calls of librsvg, of the GLib beneath it and of cairo, resolved by name in the libraries
// loaded; their types are those of the headers.
struct Library {
  decltype(&::rsvg_handle_new_from_data) handle_new_from_data = nullptr;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) intrinsic_size_in_pixels = nullptr;
  decltype(&::rsvg_handle_render_document) render_document = nullptr;
  decltype(&::g_object_unref) object_unref = nullptr;
  decltype(&::g_error_free) error_free = nullptr;
  decltype(&::cairo_image_surface_create) image_surface_create = nullptr;
  decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream = nullptr;
  decltype(&::cairo_surface_status) surface_status = nullptr;
  decltype(&::cairo_surface_finish) surface_finish = nullptr;
  decltype(&::cairo_surface_destroy) surface_destroy = nullptr;
  decltype(&::cairo_surface_write_to_png_stream) surface_write_to_png_stream = nullptr;
  decltype(&::cairo_create) create = nullptr;
  decltype(&::cairo_destroy) destroy = nullptr;
  decltype(&::cairo_status) status = nullptr;
  decltype(&::cairo_scale) scale = nullptr;
  decltype(&::cairo_set_source_rgb) set_source_rgb = nullptr;
  decltype(&::cairo_paint) paint = nullptr;
  decltype(&::cairo_status_to_string) status_to_string = nullptr;
};

struct Loaded {
  Library calls;
  std::string why;  // "" when every call was found
};

// Finds `name` in the library `from` or in those it brought in (the GLib under librsvg).
template <typename Call>
bool resolve(void* from, const char* name, Call& call, std::string& why) {
  void* found = ::dlsym(from, name);
  if (found == nullptr) {
    why = std::string(name) + " is not in the library loaded";
    return false;
  }
  call = reinterpret_cast<Call>(found);
  return true;
}

// Loads the libraries, once; they stay loaded until the program ends.
Loaded load() {
  Loaded loaded;
  const auto open = [&loaded](const char* file, const char* package) -> void* {
    void* library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* error = ::dlerror();
      loaded.why = std::string(error != nullptr ? error : file) + "; install " + package;
    }
    return library;
  };
  void* rsvg = open("librsvg-2.so.2", "librsvg2-2");
  if (rsvg == nullptr) return loaded;
  void* cairo = open("libcairo.so.2", "libcairo2");
  if (cairo == nullptr) return loaded;
  Library& c = loaded.calls;
  std::string& why = loaded.why;
  const bool found =
      resolve(rsvg, "rsvg_handle_new_from_data", c.handle_new_from_data, why) &&
      resolve(rsvg, "rsvg_handle_get_intrinsic_size_in_pixels", c.intrinsic_size_in_pixels, why) &&
      resolve(rsvg, "rsvg_handle_render_document", c.render_document, why) &&
      resolve(rsvg, "g_object_unref", c.object_unref, why) &&
      resolve(rsvg, "g_error_free", c.error_free, why) &&
      resolve(cairo, "cairo_image_surface_create", c.image_surface_create, why) &&
      resolve(cairo, "cairo_pdf_surface_create_for_stream", c.pdf_surface_create_for_stream, why) &&
      resolve(cairo, "cairo_surface_status", c.surface_status, why) &&
      resolve(cairo, "cairo_surface_finish", c.surface_finish, why) &&
      resolve(cairo, "cairo_surface_destroy", c.surface_destroy, why) &&
      resolve(cairo, "cairo_surface_write_to_png_stream", c.surface_write_to_png_stream, why) &&
      resolve(cairo, "cairo_create", c.create, why) &&
      resolve(cairo, "cairo_destroy", c.destroy, why) &&
      resolve(cairo, "cairo_status", c.status, why) &&
      resolve(cairo, "cairo_scale", c.scale, why) &&
      resolve(cairo, "cairo_set_source_rgb", c.set_source_rgb, why) &&
      resolve(cairo, "cairo_paint", c.paint, why) &&
      resolve(cairo, "cairo_status_to_string", c.status_to_string, why);
  if (!found) why += "; install librsvg2-2 and libcairo2 of version 2.52 and 1.16 or later";
  return loaded;
}

const Loaded& loaded() {
  static const Loaded libraries = load();
  return libraries;
}

// The bytes cairo writes of a surface, kept in memory.
struct Written {
  std::string bytes;
  bool out_of_memory = false;
};

cairo_status_t append_written(void* closure, const unsigned char* data, unsigned int length) {
  Written& written = *static_cast<Written*>(closure);
  try {
    written.bytes.append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    written.out_of_memory = true;  // no exception crosses cairo's frames
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

// The drawing's objects, each released by the call of its library.
class Drawing {
 public:
  explicit Drawing(const Library& calls) : c_(calls) {}
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;
  ~Drawing() {
    if (cr != nullptr) c_.destroy(cr);
    if (surface != nullptr) c_.surface_destroy(surface);
    if (handle != nullptr) c_.object_unref(handle);
    if (error != nullptr) c_.error_free(error);
  }

  // Throws for a cairo status other than success.
  void check(cairo_status_t status) const {
    if (status == CAIRO_STATUS_SUCCESS) return;
    if (status == CAIRO_STATUS_NO_MEMORY || written.out_of_memory) throw std::bad_alloc();
    throw RenderFailure(std::string("cairo: ") + c_.status_to_string(status));
  }

  // Throws the error librsvg gave.
  [[noreturn]] void fail_with_error(const char* what) const {
    throw RenderFailure(std::string("librsvg: ") +
                        (error != nullptr && error->message != nullptr ? error->message : what));
  }

  RsvgHandle* handle = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  GError* error = nullptr;
  Written written;

 private:
  const Library& c_;
};

// The most pixels of a side of a PNG that cairo draws.
constexpr double kMostPixels = 32767;

std::string render(const Library& c, std::string_view svg, PictureFormat format, int dpi) {
  Drawing d(c);
  d.handle =
      c.handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &d.error);
  if (d.handle == nullptr) d.fail_with_error("the picture cannot be read");
  double width = 0;
  double height = 0;
  if (!c.intrinsic_size_in_pixels(d.handle, &width, &height) || !(width > 0) || !(height > 0)) {
    throw RenderFailure("librsvg: the picture has no size in pixels");
  }
  double scale = 0.75;  // PDF points per px
  if (format == PictureFormat::png) {
    scale = dpi / 96.0;
    const double columns = std::ceil(width * scale);
    const double rows = std::ceil(height * scale);
    if (!(columns <= kMostPixels && rows <= kMostPixels)) {
      throw RenderFailure("the picture would be more than 32767 pixels across at " +
                          std::to_string(dpi) + " dpi");
    }
    d.surface = c.image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(columns),
                                       static_cast<int>(rows));
  } else {
    d.surface =
        c.pdf_surface_create_for_stream(append_written, &d.written, width * scale, height * scale);
  }
  d.check(c.surface_status(d.surface));
  d.cr = c.create(d.surface);
  d.check(c.status(d.cr));
  if (format == PictureFormat::png) {
    c.set_source_rgb(d.cr, 1, 1, 1);  // a new image is black; the picture's own ground is white
    c.paint(d.cr);
  }
  c.scale(d.cr, scale, scale);
  const RsvgRectangle viewport{0, 0, width, height};
  if (!c.render_document(d.handle, d.cr, &viewport, &d.error)) {
    d.fail_with_error("the picture cannot be drawn");
  }
  d.check(c.status(d.cr));
  c.destroy(d.cr);
  d.cr = nullptr;
  if (format == PictureFormat::png) {
    d.check(c.surface_write_to_png_stream(d.surface, append_written, &d.written));
  } else {
    c.surface_finish(d.surface);  // writes the rest of the document
    d.check(c.surface_status(d.surface));
  }
  return std::move(d.written.bytes);
}

#endif  // KELVA_RENDERING

}  // namespace

std::optional<std::string> rendering_refusal(PictureFormat format) {
  if (format == PictureFormat::svg) return std::nullopt;
#if KELVA_RENDERING
  const std::string& why = loaded().why;
  if (why.empty()) return std::nullopt;
  return upper_name(format) + " pictures need librsvg: " + why;
#else
  return upper_name(format) +
         " pictures need librsvg, which this build of KELVA was made without: install "
         "librsvg2-dev and build it again";
#endif
}

std::string render_svg(std::string_view svg, PictureFormat format, int dpi) {
#if KELVA_RENDERING
  const Loaded& libraries = loaded();
  if (format != PictureFormat::svg && libraries.why.empty()) {
    return render(libraries.calls, svg, format, dpi);
  }
#else
  (void)svg;
  (void)dpi;
#endif
  throw RenderFailure(rendering_refusal(format).value_or("an SVG picture is not rendered"));
}

}  // namespace kelva::plot

#if KELVA_RENDERING && defined(__SANITIZE_ADDRESS__)
// Fontconfig, which librsvg draws text through, keeps its configuration until the program ends
// and frees none of it: under LeakSanitizer that is no leak of this program, and standard error
// stays the program's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
