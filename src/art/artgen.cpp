/*
 * Turns a catalogue into finished bitmaps: it lists drawing jobs, runs them on several threads and
 * collects the pictures in list order. The jobs keep references to the catalogue and the
 * lettering, which stay alive because RunJobs joins its threads before it returns. The contact
 * sheet is drawn afterwards from the finished sprite sheets, which is why those must be the first
 * seven jobs and give one picture each.
 */
#include "art/artgen.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <set>
#include <thread>

#include "art/art_sheets.hpp"
#include "art/contact_sheet.hpp"
#include "draw/bmp.hpp"
#include "draw/text_renderer.hpp"

namespace astrel::art {

// There is no separator between the numbers; while sizes have one digit, the last digit is the
// size, so 12 and 3 give planet123.bmp.
std::string PlanetSurfaceFile(int environment, int size) {
  return "planet" + std::to_string(environment) + std::to_string(size) + ".bmp";
}

namespace {

// One or a few pictures drawn together from read-only inputs. Jobs that
// write words share the one text renderer and so run one after another;
// the others run side by side on the machine's cores.
struct Job {
  bool Lettered = false;
  std::function<std::vector<Picture>()> Draw;
};

std::vector<Picture> One(std::string file, Surface image) {
  std::vector<Picture> v;
  v.push_back({std::move(file), std::move(image)});
  return v;
}

// Runs every job and returns their pictures in the order of the jobs, so
// the result never depends on which core finished first.
std::vector<Picture> RunJobs(const std::vector<Job>& jobs) {
  // One slot per job, made beforehand, so threads write to different elements and need no lock.
  std::vector<std::vector<Picture>> results(jobs.size());
  std::vector<std::exception_ptr> failures(jobs.size());
  // An exception that left a helper thread would end the program, so it is kept in the job's slot
  // and the other jobs go on.
  auto run = [&](std::size_t i) {
    try {
      results[i] = jobs[i].Draw();
    } catch (...) {
      failures[i] = std::current_exception();
    }
  };
  std::atomic<std::size_t> next{0};
  // The shared counter hands out each index once; lettered jobs are skipped here and left to the
  // calling thread.
  auto takeUnlettered = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      if (!jobs[i].Lettered) run(i);
  };
  // hardware_concurrency may return 0 when the number is unknown.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> helpers;
  for (std::size_t t = 1; t < std::min(cores, jobs.size()); ++t) helpers.emplace_back(takeUnlettered);
  for (std::size_t i = 0; i < jobs.size(); ++i)
    if (jobs[i].Lettered) run(i);
  takeUnlettered();
  helpers.clear();  // joins
  // Throws the failure of the earliest job in the list, whichever happened first in time.
  for (const std::exception_ptr& f : failures)
    if (f) std::rethrow_exception(f);
  std::vector<Picture> out;
  for (auto& r : results)
    for (Picture& p : r) out.push_back(std::move(p));
  return out;
}

}  // namespace

std::vector<Picture> DrawPictures(const ArtCatalog& catalog, TextRenderer& text) {
  const Lettering letters(text);
  const ArtContext ctx{catalog, letters};
  std::vector<Job> jobs;
  auto add = [&](bool lettered, std::string file, std::function<Surface()> draw) {
    jobs.push_back({lettered, [file = std::move(file), draw = std::move(draw)] { return One(file, draw()); }});
  };
  // The seven sprite sheets come first, in the order of Sheet.
  add(true, "MainBut.bmp", [&] { return DrawMainBut(ctx); });
  add(false, "Icon16.bmp", [&] { return DrawIcon16(ctx); });
  add(true, "Icon32.bmp", [&] { return DrawIcon32(ctx); });
  add(false, "Icon64.bmp", [&] { return DrawIcon64(ctx); });
  add(false, "Components.bmp", [&] { return DrawComponents(ctx); });
  add(false, "Weapon.bmp", [&] { return DrawWeaponSheet(ctx); });
  add(false, "Ship1.bmp", [&] { return DrawShip1Sheet(ctx); });
  add(false, "Astrel.bmp", [] { return DrawStarMapBackground(); });
  add(false, "Fleet.bmp", [] { return DrawFleetBackground(); });
  add(false, "TestTube.bmp", [] { return DrawResearchBackground(); });
  add(false, "background full.bmp", [] { return DrawFullBackground(); });
  add(false, "planet00.bmp", [] { return DrawUnknownPlanetSurface(); });
  std::set<std::string> names;
  for (const EnvironmentArt& e : catalog.Environments) {
    std::vector<int> sizes;
    for (int size : catalog.PlanetSizes) {
      const std::string file = PlanetSurfaceFile(e.Id, size);
      // planet00.bmp already has its own job above, and a repeated environment or size must not
      // draw the same file twice.
      if (file != "planet00.bmp" && names.insert(file).second) sizes.push_back(size);
    }
    // e refers to the catalogue's own element and outlives the loop; sizes is local, so it is
    // copied.
    jobs.push_back({false, [&e, sizes] {
                      std::vector<Surface> surfaces = DrawPlanetSurfaces(e, sizes);
                      std::vector<Picture> v;
                      for (std::size_t i = 0; i < sizes.size() && i < surfaces.size(); ++i)
                        v.push_back({PlanetSurfaceFile(e.Id, sizes[i]), std::move(surfaces[i])});
                      return v;
                    }});
  }
  for (const HullArt& h : catalog.Hulls) {
    std::string file = h.Picture + ".bmp";
    if (names.insert(file).second) add(false, std::move(file), [&h] { return DrawHullPicture(h); });
  }
  add(true, "Splash.bmp", [&] { return DrawSplash(letters); });

  std::vector<Picture> out = RunJobs(jobs);
  std::vector<const Surface*> sheets;
  for (int i = 0; i < kSheetCount; ++i) sheets.push_back(&out[i].Image);
  // The pointers in sheets lead into out, so the push_back, which may move its elements, has to
  // wait until this call is done.
  Surface contact = DrawContactSheet(sheets, ArtTable(catalog), letters);
  out.push_back({"contact-sheet.bmp", std::move(contact)});
  return out;
}

void WritePictures(const std::string& folder, const std::vector<Picture>& pictures) {
  for (const Picture& p : pictures) WriteBmp(folder + "/" + p.File, p.Image);
}

}  // namespace astrel::art
