/*
 * Checks PNG reading from both sides: damaged or oversized fixtures are refused with a reason in
 * the error string, and a small valid file decodes to the expected size and pixels. The refusals
 * go through LoadPng with a path, while the valid bytes are read once here and given to DecodePng
 * twice, the second time under a tighter limit.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resources/Image.h"

namespace {

using ::testing::HasSubstr;

const std::string kImages = ZENKEL_FIXTURES_DIR "/images/";

struct RefusedFile {
    const char* file;
    const char* reason;
};

class RefusedPngTest : public ::testing::TestWithParam<RefusedFile> {};

// Each file is refused with its reason, before or while decoding, and nothing is decoded.
TEST_P(RefusedPngTest, NamesTheFault) {
    std::string error;
    EXPECT_FALSE(Engine::Image::LoadPng(kImages + GetParam().file, &error));
    EXPECT_THAT(error, HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Images, RefusedPngTest,
    ::testing::Values(RefusedFile{"Huge.png", "25971 x 8289, larger than the 4096 x 4096 allowed"},
                      RefusedFile{"Netpbm.png", "not a PNG file"},
                      RefusedFile{"EmptyFirstData.png", "starts with an empty chunk"},
                      RefusedFile{"InflatesTooFar.png", "inflates to more than its 16 x 16 pixels need"},
                      RefusedFile{"CutShort.png", "runs past the end"},
                      RefusedFile{"NoSuchFile.png", "cannot read"}));

TEST(ImageTest, DecodesAPngWithRowZeroAtTheBottomWithinTheSizeAsked) {
    std::ifstream in(kImages + "Red2x2.png", std::ios::binary);
    // The empty braces make an end-of-stream iterator, so the whole file is read.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = Engine::Image::DecodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    // 2 x 2 pixels at 4 bytes each make 16.
    EXPECT_EQ(image->rgba.size(), 16u);
    EXPECT_EQ(image->GetPixel(1, 1), Engine::Color(1, 0, 0, 1));

    std::string error;
    EXPECT_FALSE(Engine::Image::DecodePng(bytes, &error, 1));
    EXPECT_THAT(error, HasSubstr("2 x 2, larger than the 1 x 1 allowed"));
}

}  // namespace
