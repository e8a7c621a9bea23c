console.log("assemble", process.argv[2]);
